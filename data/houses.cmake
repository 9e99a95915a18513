# The bundled houses: readable descriptions of data/houses written as house
# data files by tools/refhouse with the core's own writer.
foreach(h Reference ReferenceUpgraded)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/${h}.hdf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}
    COMMAND refhouse ${CMAKE_CURRENT_SOURCE_DIR}/houses/${h}.txt ${RUVOVAR_DATA_OUT}/${h}.hdf
            ${RUVOVAR_DATA_OUT}/WTH910.DAT
    DEPENDS refhouse ${CMAKE_CURRENT_SOURCE_DIR}/houses/${h}.txt
    COMMENT "Writing the bundled house ${h}.hdf"
    VERBATIM)
  add_custom_target(house_${h} DEPENDS ${RUVOVAR_DATA_OUT}/${h}.hdf)
  add_dependencies(ruvovar_data house_${h})
endforeach()
