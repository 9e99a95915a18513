# `ruvovar --reconcile` on the reference house with its sample readings and
# the bundled weather years: the summary, and every file in the user's data
# folder (the working copy, the report, the listings, the comparison plot
# and the fit plots); refusals of bad arguments write nothing.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P reconcile_command.cmake
file(REMOVE_RECURSE ${WORK})
set(args --data ${DATA} --reconcile ${DATA}/Reference.hdf
         --weather-file ${DATA}/Reconcile/Ottawa2014.WTH --years 2 --meters ${DATA}/Reconcile/Reference.meters)
execute_process(COMMAND ${PROGRAM} ${args} --user-data ${WORK}/user RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ruvovar --reconcile ended with ${rc}: ${out} ${err}")
endif()
foreach(want "compared months   22 \\(Feb 2014 to Nov 2015\\)" "mean metered" "bias" "RMS difference")
  if(NOT out MATCHES "${want}")
    message(FATAL_ERROR "no \"${want}\" in: ${out}")
  endif()
endforeach()
foreach(f Reference-reconcile.hdf Reconcile.svg Reconcile.Rpt MeterFit1.svg MeterFit1-dates.svg Meter.Doc
          MeterFit.Doc Meter.Rpt)
  if(NOT EXISTS ${WORK}/user/${f})
    message(FATAL_ERROR "no ${f} in the data folder: ${out}")
  endif()
endforeach()
# The report as a person reads it: no marker column, dates in one form
# (year-month-day), a falling fit line written "a - b x", and a difference
# whose sign agrees with its percentage (calculated - metered).
file(READ ${WORK}/user/Reconcile.Rpt rpt)
foreach(want "\nMeter readings\n" "\n  2 2014-02-27 " "points from 2014-01-06 to " "=    9.2451 -     0.4298 x"
        "calculated - metered    -0.665 \\(  -10.4 %\\)")
  if(NOT rpt MATCHES "${want}")
    message(FATAL_ERROR "no \"${want}\" in the reconciliation report: ${rpt}")
  endif()
endforeach()
foreach(wrong "\npMeter" "\nsMeter" "yy/mm/dd" "[0-9][0-9]/[0-9][0-9]/[0-9][0-9]" "\\+ +-")
  if(rpt MATCHES "${wrong}")
    message(FATAL_ERROR "\"${wrong}\" in the reconciliation report")
  endif()
endforeach()
file(READ ${WORK}/user/Reconcile.svg svg)
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES "Calculated")
  message(FATAL_ERROR "the comparison plot is not a picture with its legend")
endif()
file(GLOB left_over ${WORK}/user/*.tmp~)
if(left_over)
  message(FATAL_ERROR "temporary files left in the data folder: ${left_over}")
endif()
# Refusals: years out of range, a folder as the weather file, a bad meter file.
file(WRITE ${WORK}/bad.meters "meter A\nfuel 2\nunit 5\nkind 1\n2014-13-01 5\n")
foreach(bad "--years;5" "--weather-file;${DATA}/Reconcile" "--meters;${WORK}/bad.meters")
  set(a ${args})
  list(GET bad 0 opt)
  list(GET bad 1 val)
  list(FIND a ${opt} at)
  math(EXPR at "${at} + 1")
  list(REMOVE_AT a ${at})
  list(INSERT a ${at} ${val})
  execute_process(COMMAND ${PROGRAM} ${a} --user-data ${WORK}/user2 RESULT_VARIABLE rcb ERROR_VARIABLE errb OUTPUT_QUIET)
  if(rcb EQUAL 0 OR EXISTS ${WORK}/user2/Reconcile.svg OR errb MATCHES "given twice")
    message(FATAL_ERROR "${opt} ${val} was not refused: ${errb}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
