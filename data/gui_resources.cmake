# Resources of the main program (texts, dialogs, menus, toolbars,
# accelerators, document strings, pictures), one readable source per
# language and SVG pictures, checked by tools/rescheck (a number defined in
# one language only fails the build) and copied into resources/ of the
# data folder.
file(GLOB gui_resource_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.txt ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/*.svg)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/gui_resources.stamp
  COMMAND rescheck ${CMAKE_CURRENT_SOURCE_DIR}/resources ${RUVOVAR_DATA_OUT}/resources
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/gui_resources.stamp
  DEPENDS rescheck ${gui_resource_sources}
  COMMENT "Checking and copying the program's resources"
  VERBATIM)
add_custom_target(data_gui_resources DEPENDS ${CMAKE_BINARY_DIR}/gui_resources.stamp)
add_dependencies(ruvovar_data data_gui_resources)
