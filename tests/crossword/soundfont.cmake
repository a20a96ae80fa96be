# The soundfont made for the shipped tunes: rendered against the whole bank it comes from,
# and the tool that makes it, on good and bad input.
qz_add_test(crossword_soundfont_tests ${CMAKE_CURRENT_LIST_DIR}/SoundfontTests.cpp)
target_link_libraries(crossword_soundfont_tests PRIVATE crossword_core PkgConfig::FLUIDSYNTH)
target_compile_definitions(crossword_soundfont_tests PRIVATE QZ_ROVAVEVU_DIR="${QZ_BIN_DIR}/Rovavevu"
                           QZ_TIMGM6MB="${QZ_TIMGM6MB}" QZ_MKSOUNDFONT="$<TARGET_FILE:mksoundfont>")
add_dependencies(crossword_soundfont_tests rovavevu_soundfont mksoundfont)
