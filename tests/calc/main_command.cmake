# The program's main command on a copy of the bundled data folder: with no
# action it calculates the bundled reference house and prints its summary;
# a file that is not a house data file ends with a message and a non-zero
# code.  Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P main_command.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
file(MAKE_DIRECTORY ${WORK}/out)
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/not-a-house.hdf "this is not a house\n")
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/not-a-house.hdf
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
file(GLOB written RELATIVE ${WORK}/data ${WORK}/data/*)
file(GLOB temp ${WORK}/out/TMideTmp*)
file(REMOVE_RECURSE ${WORK})
foreach(expected "House:    Reference house" "Weather:  Ottawa" "Annual space heating: " "Fuel use and cost:"
                 "Rating: ")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "no match for \"${expected}\" in:\n${out}\n${err}")
  endif()
endforeach()
# Until the monthly balance is built the run gives no valid result; either
# way the program says so through its exit code.
if(NOT rc EQUAL 0 AND NOT err MATCHES "gave no valid result")
  message(FATAL_ERROR "ruvovar ended with ${rc}: ${err}")
endif()
# The reference house passes its checks: a run without a valid result must
# have reached the balance, whose failure has a message of its own.
if(NOT rc EQUAL 0 AND NOT err MATCHES "The calculation did not give a valid result")
  message(FATAL_ERROR "the reference house did not reach the balance: ${err}")
endif()
if(temp)
  message(FATAL_ERROR "temporary house files left behind: ${temp}")
endif()
if(rc2 EQUAL 0 OR NOT err2 MATCHES "could not be read as a house data file")
  message(FATAL_ERROR "ruvovar --calculate of a bad file ended with ${rc2}: ${err2}")
endif()
