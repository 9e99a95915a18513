# The HTML report templates and their pictures (data/reports/), copied as
# they are into Reports/ of the program folder.  The name lists
# (data/reports/names/) stay with the sources: the tests read them there.
file(GLOB report_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/reports/*.htm
     ${CMAKE_CURRENT_SOURCE_DIR}/reports/Images/*.svg)
set(reports_out)
foreach(src ${report_sources})
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/reports ${src})
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/Reports/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${RUVOVAR_DATA_OUT}/Reports/${rel}
    DEPENDS ${src}
    COMMENT "Copying the report template ${rel}"
    VERBATIM)
  list(APPEND reports_out ${RUVOVAR_DATA_OUT}/Reports/${rel})
endforeach()
add_custom_target(data_reports DEPENDS ${reports_out})
add_dependencies(ruvovar_data data_reports)
