# The word database editor and the custom crossword editor: pure logic, then the windows.
qz_add_test(crossword_editores_core_tests ${CMAKE_CURRENT_LIST_DIR}/EditoresCoreTests.cpp)
target_link_libraries(crossword_editores_core_tests PRIVATE crossword_core)

qz_add_qt_test(crossword_editores_ui_tests ${CMAKE_CURRENT_LIST_DIR}/EditoresJanelaTests.cpp
               ${CMAKE_CURRENT_LIST_DIR}/Invariantes.cpp)
target_link_libraries(crossword_editores_ui_tests PRIVATE crossword_ui Qt6::Test)
