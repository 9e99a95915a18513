# The bundled libraries of the main program, built by tools/libgen from
# their readable sources in data/libraries/ (data/README.md, "Bundled
# libraries"), and the texts of the library documents (resources/).
set(libraries_out)
foreach(pair "codeLib.txt:StdLibs/codeLib.cod" "ReportText.txt:StdLibs/ReportText.rpl"
             "RapportTexte.txt:StdLibs/RapportTexte.rpl" "SampleWeather.txt:StdLibs/SampleWeather.wea")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 src)
  list(GET pair 1 out)
  get_filename_component(dir ${RUVOVAR_DATA_OUT}/${out} DIRECTORY)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND libgen ${CMAKE_CURRENT_SOURCE_DIR}/libraries/${src} ${RUVOVAR_DATA_OUT}/${out}
    DEPENDS libgen ${CMAKE_CURRENT_SOURCE_DIR}/libraries/${src}
    COMMENT "Building the library ${out}"
    VERBATIM)
  list(APPEND libraries_out ${RUVOVAR_DATA_OUT}/${out})
endforeach()
foreach(lang en fr)
  set(f libraries.${lang}.txt)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/resources/${f}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}/resources
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/resources/${f} ${RUVOVAR_DATA_OUT}/resources/${f}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/${f}
    VERBATIM)
  list(APPEND libraries_out ${RUVOVAR_DATA_OUT}/resources/${f})
endforeach()
add_custom_target(data_libraries DEPENDS ${libraries_out})
add_dependencies(ruvovar_data data_libraries)
