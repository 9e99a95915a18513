# The command line's home report and rating export of the bundled reference
# house and itself as its upgraded copy, into a scratch user data folder.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P runs_command.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
function(run)
  execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${rc}: ${out} ${err}")
  endif()
endfunction()
# Two lines of `file` with the same number of fields split at `sep`.
function(two_lines file sep want)
  file(READ ${file} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REGEX MATCHALL "[^\n]+" lines "${text}")
  list(LENGTH lines n)
  if(NOT n EQUAL 2)
    message(FATAL_ERROR "${file} has ${n} lines")
  endif()
  list(GET lines 0 heading)
  list(GET lines 1 values)
  string(REGEX MATCHALL "${sep}" t0 "${heading}")
  string(REGEX MATCHALL "${sep}" t1 "${values}")
  list(LENGTH t0 n0)
  list(LENGTH t1 n1)
  if(NOT n0 EQUAL n1 OR (want AND NOT n0 EQUAL want))
    message(FATAL_ERROR "${file}: ${n0} and ${n1} separators")
  endif()
endfunction()

run(--home-report ${DATA}/Reference.hdf)
two_lines(${WORK}/out/Reference.Txt "\t" 84)
file(STRINGS ${WORK}/out/CheersRM.Qor pass)
list(GET pass 0 first)
if(NOT first STREQUAL " 1 1 1 1")
  message(FATAL_ERROR "pass file line 1: '${first}'")
endif()
file(READ ${WORK}/out/SCHEMA.INI schema)
if(NOT schema MATCHES "^\\[Reference.Txt\\]\r?\nColNameHeader=True")
  message(FATAL_ERROR "SCHEMA.INI: ${schema}")
endif()

run(--home-report ${DATA}/Reference.hdf --upgraded ${DATA}/Reference.hdf --mode 2)
run(--rating-export ${DATA}/Reference.hdf --upgraded ${DATA}/Reference.hdf --separator bar)
two_lines(${WORK}/out/Reference-rating.TSV "[|]" 0)
run(--rating-export ${DATA}/Reference.hdf --upgraded ${DATA}/Reference.hdf)
two_lines(${WORK}/out/Reference-rating.TSV "\t" 0)

# The reference house carries no upgrade case: refused with a message.
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --upgrade-measures ${DATA}/Reference.hdf
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "carries no upgrade case")
  message(FATAL_ERROR "--upgrade-measures of the reference house: ${rc} ${err}")
endif()
# A missing mode value or a bad one is refused before anything runs.
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --home-report ${DATA}/Reference.hdf
                        --mode 7 RESULT_VARIABLE rc)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--mode 7 ended with ${rc}")
endif()

# The reference house compared with itself: both columns of every line of
# the fuel-cost section are equal.
run(--compare ${DATA}/Reference.hdf --house2 ${DATA}/Reference.hdf --units us --sections 1,4,9)
file(READ ${WORK}/out/Compare.txt report)
if(NOT report MATCHES "File # 1 --> [^\n]*/Reference[.]hdf" OR NOT report MATCHES "File # 2 --> [^\n]*/Reference[.]hdf")
  message(FATAL_ERROR "the comparison's file list: ${report}")
endif()
string(REGEX MATCH "Total +([0-9.]+) +([0-9.]+)" total "${report}")
if(NOT CMAKE_MATCH_1 OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the comparison's total costs differ: '${total}'")
endif()
if(report MATCHES "Annual space heating")
  message(FATAL_ERROR "a section not asked for was printed")
endif()
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --compare ${DATA}/Reference.hdf
                        --house2 ${DATA}/Reference.hdf --sections 0 RESULT_VARIABLE rc)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--sections 0 ended with ${rc}")
endif()
