# The command line writes every HTML report of the bundled reference house
# and its upgraded copy, in English and French, into the reports folder of
# a scratch user data folder, and leaves the program folder alone.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P reports_command.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
function(run want)
  execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${rc}: ${out} ${err}")
  endif()
  string(STRIP "${out}" out)
  if(NOT out STREQUAL "${WORK}/out/Reports/${want}")
    message(FATAL_ERROR "${ARGN} printed '${out}', not the report ${want}")
  endif()
  file(READ ${WORK}/out/Reports/${want} page)
  if(NOT page MATCHES "charset=\"?utf-8" OR NOT page MATCHES "</html>")
    message(FATAL_ERROR "${want} is not a whole UTF-8 page")
  endif()
  set(page "${page}" PARENT_SCOPE)
endfunction()
foreach(lang en fr)
  run(FullReport.htm --report full --language ${lang})
  if(lang STREQUAL "fr" AND NOT page MATCHES "Rapport complet")
    message(FATAL_ERROR "the French full report is not in French")
  endif()
  run(FullReport.htm --report full --language ${lang} --units imperial --sections 1,2,19)
  run(UpgradeReport.htm --report upgrade --report-of ${DATA}/Reference.hdf --upgraded ${DATA}/ReferenceUpgraded.hdf
      --language ${lang})
  if(NOT page MATCHES "AnnualEnergyConsumption.jpg")
    message(FATAL_ERROR "the upgrade report shows no energy chart")
  endif()
  run(SharesReport.htm --report shares --report-of ${DATA}/Reference.hdf --upgraded ${DATA}/ReferenceUpgraded.hdf
      --language ${lang})
  run(FuelCostReport.htm --report fuel-cost --language ${lang})
  run(WeatherReport.htm --report weather --report-of 13 --language ${lang})
  run(HouseReport.htm --report basic --language ${lang})
  run(EconReport.htm --report economics --language ${lang})
  if(NOT page MATCHES "ForecastTable" AND NOT page MATCHES "<td class=\"n\">20</td>")
    message(FATAL_ERROR "the economics report has no forecast years")
  endif()
  run(QORCReport.htm --report comparison --report-of ${DATA}/Reference.hdf,${DATA}/ReferenceUpgraded.hdf
      --language ${lang} --units imperial --sections 1,2,5,8,9)
  if(NOT page MATCHES "Reference" OR NOT page MATCHES "ReferenceUpgraded")
    message(FATAL_ERROR "the comparison report has no column of each house")
  endif()
  file(GLOB left ${WORK}/out/comparison-run-*)
  if(left)
    message(FATAL_ERROR "the comparison left its working folder behind: ${left}")
  endif()
endforeach()
# A house that cannot be calculated: no comparison report, and a message
# naming it.
file(WRITE ${WORK}/bad.hdf "not a house")
file(REMOVE ${WORK}/out/Reports/QORCReport.htm)
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --report comparison
                        --report-of ${DATA}/Reference.hdf,${WORK}/bad.hdf
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "bad.hdf could not be calculated" OR EXISTS ${WORK}/out/Reports/QORCReport.htm)
  message(FATAL_ERROR "a failing house still gave a comparison report (${rc}): ${err}")
endif()
foreach(chart AnnualEnergyConsumption HeatChart CompChart AnnualHeatLoss TotalEnergyUse)
  if(NOT EXISTS ${WORK}/out/Reports/${chart}.jpg)
    message(FATAL_ERROR "no chart ${chart}.jpg in the reports folder")
  endif()
endforeach()
# A kind the program does not know is refused.
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --report nonsense
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--report nonsense ended with ${rc}")
endif()
