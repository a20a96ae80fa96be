# Background music: the playlist procedures with a scripted player, the MIDI writer and
# the shipped tunes, the FluidSynth player on the file driver, the menu and the dialog.
qz_add_qt_test(crossword_musica_tests
  ${CMAKE_CURRENT_LIST_DIR}/MusicaTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MusicasJanelaTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Invariantes.cpp)
target_link_libraries(crossword_musica_tests PRIVATE crossword_ui Qt6::Test PkgConfig::FLUIDSYNTH)
target_compile_definitions(crossword_musica_tests PRIVATE QZ_ROVAVEVU_DIR="${QZ_BIN_DIR}/Rovavevu")
add_dependencies(crossword_musica_tests rovavevu_musicas)
