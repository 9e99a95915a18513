# The bundled house templates, built by tools/htpgen from their readable
# sources in data/templates/ (data/README.md, "House templates").
set(templates_out)
foreach(name Bungalow1980 TwoStorey1995)
  add_custom_command(
    OUTPUT ${RUVOVAR_DATA_OUT}/Templates/${name}.htp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}/Templates
    COMMAND htpgen ${CMAKE_CURRENT_SOURCE_DIR}/templates/${name}.txt ${RUVOVAR_DATA_OUT}/Templates/${name}.htp
    DEPENDS htpgen ${CMAKE_CURRENT_SOURCE_DIR}/templates/${name}.txt
    COMMENT "Building the house template Templates/${name}.htp"
    VERBATIM)
  list(APPEND templates_out ${RUVOVAR_DATA_OUT}/Templates/${name}.htp)
endforeach()
add_custom_target(data_templates DEPENDS ${templates_out})
add_dependencies(ruvovar_data data_templates)
