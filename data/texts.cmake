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
# The page lists those core lists are written from, checked against what
# their items mean (data/texts/list_meanings.txt): the French name of each
# English one, and what the calculation's tables take for its code.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/list_meanings.stamp
  COMMAND listcheck --resources ${CMAKE_CURRENT_SOURCE_DIR}/resources --texts ${CMAKE_CURRENT_SOURCE_DIR}/texts
          --meanings ${CMAKE_CURRENT_SOURCE_DIR}/texts/list_meanings.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/list_meanings.stamp
  DEPENDS listcheck ${texts_en} ${CMAKE_CURRENT_SOURCE_DIR}/texts/list_meanings.txt ${texts_resources}
  COMMENT "Checking the page lists the core's lists are written from"
  VERBATIM)
add_custom_target(data_texts DEPENDS ${texts_out} ${CMAKE_BINARY_DIR}/list_meanings.stamp)
add_dependencies(ruvovar_data data_texts)
