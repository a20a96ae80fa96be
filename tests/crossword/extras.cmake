# Appearance dialog, printing and clipboard copies.
qz_add_qt_test(crossword_extras_tests ${CMAKE_CURRENT_LIST_DIR}/AparenciaTests.cpp
               ${CMAKE_CURRENT_LIST_DIR}/ImpressaoTests.cpp ${CMAKE_CURRENT_LIST_DIR}/Invariantes.cpp)
target_link_libraries(crossword_extras_tests PRIVATE crossword_ui)
