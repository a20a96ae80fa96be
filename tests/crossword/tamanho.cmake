# The windows that show text at 300 %, on screens of known sizes (the offscreen platform reads
# them from telas.json).
add_executable(rovavevu_tamanho_tests ${CMAKE_CURRENT_LIST_DIR}/TamanhoTests.cpp ${CMAKE_CURRENT_LIST_DIR}/Invariantes.cpp
               ${QZ_SUPRESSOES})
target_link_libraries(rovavevu_tamanho_tests PRIVATE test_support qt_test_main crossword_ui Qt6::Test)
gtest_discover_tests(rovavevu_tamanho_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/telas.json" LABELS gui)
