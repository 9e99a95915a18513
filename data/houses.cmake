# The bundled houses: readable descriptions of data/houses written as house
# data files by tools/refhouse with the core's own writer.  They name the
# weather directory by its file name alone, the program's own: a copy of
# the data folder finds it in its own folder.
foreach(h Reference ReferenceUpgraded)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/${h}.hdf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}
    COMMAND refhouse ${CMAKE_CURRENT_SOURCE_DIR}/houses/${h}.txt ${RUVOVAR_DATA_OUT}/${h}.hdf
    DEPENDS refhouse ${CMAKE_CURRENT_SOURCE_DIR}/houses/${h}.txt
    COMMENT "Writing the bundled house ${h}.hdf"
    VERBATIM)
  add_custom_target(house_${h} DEPENDS ${RUVOVAR_DATA_OUT}/${h}.hdf)
  add_dependencies(ruvovar_data house_${h})
endforeach()
