# The bundled houses built the way the house wizard builds them: readable
# wizard answers of data/houses written as house data files by
# tools/qehouse, which runs the core's own wizard, quick-entry builder and
# house writer on the finished data folder.  OldBrick, House1, RptTest and
# Crawl1v are the four houses of the comparison's test list (their names
# are the ones the comparison looks for); QuickUpgrade carries an upgrade
# case.
set(wizard_house_files)
foreach(h OldBrick.Hdf House1.Hdf RptTest.Hdf Crawl1v.Hdf QuickUpgrade.hdf)
  get_filename_component(stem ${h} NAME_WE)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/${h}
    COMMAND qehouse ${RUVOVAR_DATA_OUT} ${CMAKE_CURRENT_SOURCE_DIR}/houses/${stem}.txt ${RUVOVAR_DATA_OUT}/${h}
    DEPENDS qehouse ${CMAKE_CURRENT_SOURCE_DIR}/houses/${stem}.txt ${CMAKE_CURRENT_SOURCE_DIR}/librec/vovad.txt
    COMMENT "Writing the bundled house ${h}"
    VERBATIM)
  list(APPEND wizard_house_files ${RUVOVAR_DATA_OUT}/${h})
endforeach()
add_custom_target(wizard_houses ALL DEPENDS ${wizard_house_files})
add_dependencies(wizard_houses ruvovar_data)
