# The bundled two-unit house (TwoUnit.hse), written by tools/twounit with
# the house document's own writer; the multi-unit rating reports run on it.
add_custom_command(
  OUTPUT ${RUVOVAR_DATA_OUT}/TwoUnit.hse
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}
  COMMAND twounit ${CMAKE_CURRENT_SOURCE_DIR} ${RUVOVAR_DATA_OUT}/TwoUnit.hse
  DEPENDS twounit ${CMAKE_CURRENT_SOURCE_DIR}/resources/doc.en.txt ${RUVOVAR_DATA_OUT}/StdLibs/FuelLib.flc
  COMMENT "Writing the bundled two-unit house TwoUnit.hse"
  VERBATIM)
add_custom_target(house_TwoUnit DEPENDS ${RUVOVAR_DATA_OUT}/TwoUnit.hse)
add_dependencies(ruvovar_data house_TwoUnit)
