# String resources of the main program, one readable file per language,
# copied as they are into resources/ of the data folder.
set(gui_resources_out)
foreach(lang en fr)
  set(f ruvovar.${lang}.txt)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/resources/${f}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}/resources
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/resources/${f} ${RUVOVAR_DATA_OUT}/resources/${f}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/${f}
    VERBATIM)
  list(APPEND gui_resources_out ${RUVOVAR_DATA_OUT}/resources/${f})
endforeach()
add_custom_target(data_gui_resources DEPENDS ${gui_resources_out})
add_dependencies(ruvovar_data data_gui_resources)
