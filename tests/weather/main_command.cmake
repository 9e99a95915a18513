# The program's weather command on a copy of the bundled data folder:
# `ruvovar --data FOLDER --weather 13` prints the weather report of
# station 13 (Ottawa) with the figures of its statistics file.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P main_command.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
execute_process(COMMAND ${PROGRAM} --data ${WORK} --weather 13
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND ${PROGRAM} --data ${WORK} --weather 99
                RESULT_VARIABLE rc99 OUTPUT_QUIET ERROR_VARIABLE err99)
file(REMOVE_RECURSE ${WORK})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ruvovar --weather 13 ended with ${rc}: ${err}")
endif()
foreach(expected
    "weather stations:          33"
    "Location: Ottawa, Ontario\n"
    "Degree days \\(deg C\\)   4307\\."
    "\n Jan      -10\\.5 [^\n]*       8\\.1 "
    "\n Jul       20\\.7 [^\n]*      10\\.1 "
    "\n Jan       5\\.63      2\\.94 ")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "no match for \"${expected}\" in:\n${out}")
  endif()
endforeach()
# A station the directory does not have is refused with a message.
if(rc99 EQUAL 0 OR NOT err99 MATCHES "no weather station 99")
  message(FATAL_ERROR "ruvovar --weather 99 ended with ${rc99}: ${err99}")
endif()
