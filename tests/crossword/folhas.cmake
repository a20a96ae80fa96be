# Worksheets: PDF export, the stack of boards for a class, read back with poppler's tools,
# and the menu items of the main window.
qz_add_qt_test(crossword_folhas_tests ${CMAKE_CURRENT_LIST_DIR}/FolhasTests.cpp
               ${CMAKE_CURRENT_LIST_DIR}/FolhasJanelaTests.cpp ${CMAKE_CURRENT_LIST_DIR}/Invariantes.cpp)
target_link_libraries(crossword_folhas_tests PRIVATE crossword_ui Qt6::Test)
