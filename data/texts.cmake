# The core's language files: <L>QORNDX8.DAT (index) and <L>QORres8.DAT
# (texts) for English (E) and French (F), built from every
# data/texts/*.en.txt and data/texts/*.fr.txt by tools/textgen.  The
# report lists that name the codes of a page's list ("@list N from R") are
# written from the page's list in the program's resources (data/resources),
# one table for the pages and the reports.
file(GLOB texts_en CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/texts/*.en.txt)
file(GLOB texts_fr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/texts/*.fr.txt)
file(GLOB texts_resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.txt)
set(texts_out
  ${RUVOVAR_DATA_OUT}/EQORNDX8.DAT ${RUVOVAR_DATA_OUT}/EQORres8.DAT
  ${RUVOVAR_DATA_OUT}/FQORNDX8.DAT ${RUVOVAR_DATA_OUT}/FQORres8.DAT)
add_custom_command(
  OUTPUT ${texts_out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RUVOVAR_DATA_OUT}
  COMMAND textgen ${RUVOVAR_DATA_OUT} --resources ${CMAKE_CURRENT_SOURCE_DIR}/resources --lang E ${texts_en} --lang F ${texts_fr}
  DEPENDS textgen ${texts_en} ${texts_fr} ${texts_resources}
  COMMENT "Building the core's language files"
  VERBATIM)
add_custom_target(data_texts DEPENDS ${texts_out})
add_dependencies(ruvovar_data data_texts)
