# The main window after menus and dialogs driven with the keyboard, its layout, and the
# windows that close themselves while a message is up.
qz_add_qt_test(crossword_teclado_tests ${CMAKE_CURRENT_LIST_DIR}/TecladoJanelaTests.cpp
               ${CMAKE_CURRENT_LIST_DIR}/Invariantes.cpp)
target_link_libraries(crossword_teclado_tests PRIVATE crossword_ui Qt6::Test)
