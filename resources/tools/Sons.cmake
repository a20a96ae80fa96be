# qz_add_sounds(TARGET tool OUTDIR dir NAMES TYPE/NAME ...): runs the sound tool (which
# writes every <TYPE>/<NAME>.wav into OUTDIR) at build time and embeds the files as Qt
# resources at ":/sons/<TYPE>/<NAME>.wav".
function(qz_add_sounds target tool outdir)
  set(files)
  foreach(name ${ARGN})
    list(APPEND files ${outdir}/${name}.wav)
  endforeach()
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${tool} ${outdir}
    DEPENDS ${tool}
    COMMENT "Sintetizando os sons de ${target}"
    VERBATIM)
  set_source_files_properties(${files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} "${target}_sons" PREFIX "/sons" BASE ${outdir} FILES ${files})
endfunction()
