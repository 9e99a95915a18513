# Data of the exports: the range file of the standard's checks and a sample
# selection file for the user export (copied to Dat/; the export itself
# reads "Export.Qor" from the user's data folder).
set(export_out)
foreach(f EFTRange.Dat Export.Qor)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/Dat/${f}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}/Dat
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/export/${f} ${RUVOVAR_DATA_OUT}/Dat/${f}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/export/${f}
    VERBATIM)
  list(APPEND export_out ${RUVOVAR_DATA_OUT}/Dat/${f})
endforeach()
add_custom_target(data_export DEPENDS ${export_out})
add_dependencies(ruvovar_data data_export)
