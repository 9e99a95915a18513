# The ESP-r exporter's bundled files: its weather-location table and the
# results definition copied into each exported project.
file(GLOB espr_data CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/espr/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/espr_data.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}/espr
  COMMAND ${CMAKE_COMMAND} -E copy ${espr_data} ${RUVOVAR_DATA_OUT}/espr/
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/espr_data.stamp
  DEPENDS ${espr_data}
  COMMENT "Copying the ESP-r exporter's data"
  VERBATIM)
add_custom_target(data_espr DEPENDS ${CMAKE_BINARY_DIR}/espr_data.stamp)
add_dependencies(ruvovar_data data_espr)
