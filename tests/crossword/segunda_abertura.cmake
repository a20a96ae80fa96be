# A second start of the real game while a dialog is open, on a private Xvfb.
add_test(NAME rovavevu_segunda_abertura
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/segunda_abertura.sh $<TARGET_FILE:Rovavevu>)
set_tests_properties(rovavevu_segunda_abertura PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 TIMEOUT 180)
