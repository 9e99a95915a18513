# The tips of the day (tips_e.txt, tips_f.txt), copied as they are into the
# program folder.
set(tips_out)
foreach(f tips_e.txt tips_f.txt)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/tips/${f} ${RUVOVAR_DATA_OUT}/${f}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tips/${f}
    COMMENT "Copying ${f}"
    VERBATIM)
  list(APPEND tips_out ${RUVOVAR_DATA_OUT}/${f})
endforeach()
add_custom_target(data_tips DEPENDS ${tips_out})
add_dependencies(ruvovar_data data_tips)
