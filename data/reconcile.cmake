# Reconciliation against metered energy: the weather of the billing years of
# the reference house's station, the temperature association file beside
# the weather directory, and a sample meter file.
file(GLOB reconcile_data CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/reconcile/*.WTH
     ${CMAKE_CURRENT_SOURCE_DIR}/reconcile/*.meters)
foreach(f ${reconcile_data})
  get_filename_component(n ${f} NAME)
  configure_file(${f} ${RUVOVAR_DATA_OUT}/Reconcile/${n} COPYONLY)
endforeach()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/reconcile/WTH910.DLY ${RUVOVAR_DATA_OUT}/WTH910.DLY COPYONLY)
