# The program on a copy of the bundled data folder used as its program
# folder, with a separate data folder of the user's:
# `ruvovar --data FOLDER --user-data USER --weather 13` prints the weather
# report of station 13 (Ottawa) with the figures of its statistics file, as
# a person reads it (no marker column);
# `--stations` lists the stations; bad option values and data folders are
# refused with messages that name the native paths; nothing is ever
# written into the program folder.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P main_command.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/program)
set(user ${WORK}/user/ruvovar)

function(program_files out)
  file(GLOB_RECURSE files RELATIVE ${WORK}/program ${WORK}/program/*)
  set(sums "")
  foreach(f IN LISTS files)
    file(SHA256 ${WORK}/program/${f} h)
    string(APPEND sums "${f}=${h}\n")
  endforeach()
  set(${out} "${sums}" PARENT_SCOPE)
endfunction()
program_files(before)

function(run_program)
  cmake_parse_arguments(R "" "RC;OUT;ERR" "ARGS" ${ARGN})
  execute_process(COMMAND ${PROGRAM} ${R_ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${R_RC} ${rc} PARENT_SCOPE)
  set(${R_OUT} "${out}" PARENT_SCOPE)
  set(${R_ERR} "${err}" PARENT_SCOPE)
endfunction()
function(expect_refused what rc err pattern)
  if(rc EQUAL 0 OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: ended with ${rc}, no match for \"${pattern}\" in: ${err}")
  endif()
endfunction()

file(WRITE ${user}/Browse.Rpt "the report of a calculation\n")
run_program(ARGS --data ${WORK}/program --user-data ${user} --weather 13 --verbose RC rc OUT out ERR err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ruvovar --weather 13 ended with ${rc}: ${err}")
endif()
foreach(expected
    "weather stations:          33"
    "Location: Ottawa, Ontario\n"
    "Degree days \\(deg C\\)   4307\\."
    "\nJan      -10\\.5 [^\n]*       8\\.1 "
    "\nJul       20\\.7 [^\n]*      10\\.1 "
    "\nJan       5\\.63      2\\.94 ")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "no match for \"${expected}\" in:\n${out}")
  endif()
endforeach()
# The user's data folder holds the weather report in a file of its own;
# the calculation's report is left as it was.
if(NOT EXISTS ${user}/Weather.Rpt)
  message(FATAL_ERROR "the weather report is not in the user's data folder ${user}")
endif()
file(READ ${user}/Browse.Rpt kept)
if(NOT kept STREQUAL "the report of a calculation\n")
  message(FATAL_ERROR "--weather changed the calculation's report: ${kept}")
endif()
# Without --verbose no start-up summary; two actions are refused.
run_program(ARGS --data ${WORK}/program --user-data ${user} --weather 13 RC rc OUT out ERR err)
if(NOT rc EQUAL 0 OR out MATCHES "weather stations:")
  message(FATAL_ERROR "--weather 13 without --verbose: ${rc} ${out}")
endif()
run_program(ARGS --data ${WORK}/program --user-data ${user} --weather 13 --stations RC rc OUT out ERR err)
expect_refused("--weather with --stations" ${rc} "${err}" "cannot be given together")

run_program(ARGS --data ${WORK}/program --user-data ${user} --stations RC rc OUT out ERR err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\n +13  Ottawa +Ontario\n" OR NOT out MATCHES "\n +33  Miami, FL, USA")
  message(FATAL_ERROR "ruvovar --stations ended with ${rc}: ${out}${err}")
endif()

# Without --user-data: the XDG data folder, else ~/.local/share, created
# on first use.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg
                        ${PROGRAM} --data ${WORK}/program --weather 13
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/xdg/ruvovar/Weather.Rpt)
  message(FATAL_ERROR "with XDG_DATA_HOME: ended with ${rc}, no report in ${WORK}/xdg/ruvovar: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=${WORK}/home
                        ${PROGRAM} --data ${WORK}/program --weather 13
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/home/.local/share/ruvovar/Weather.Rpt)
  message(FATAL_ERROR "with HOME only: ended with ${rc}, no report in ~/.local/share/ruvovar: ${err}")
endif()

# Option values parsed strictly.
run_program(ARGS --data ${WORK}/program --user-data ${user} --weather 99 RC rc OUT out ERR err)
expect_refused("--weather 99" ${rc} "${err}" "no weather station 99")
run_program(ARGS --data ${WORK}/program --user-data ${user} --weather 3x RC rc OUT out ERR err)
expect_refused("--weather 3x" ${rc} "${err}" "station number from 1 to 256, not '3x'")
run_program(ARGS --data ${WORK}/program --user-data ${user} --weather 99999999999999999999 RC rc OUT out ERR err)
expect_refused("--weather beyond range" ${rc} "${err}" "station number from 1")
run_program(ARGS --data ${WORK}/program --weather RC rc OUT out ERR err)
expect_refused("--weather without its value" ${rc} "${err}" "--weather needs a value")
run_program(ARGS --weather --data ${WORK}/program RC rc OUT out ERR err)
expect_refused("--weather followed by an option" ${rc} "${err}" "--weather needs a value")

# A folder that is not a data folder, and a missing station data file.
run_program(ARGS --data ${WORK}/user --user-data ${user} RC rc OUT out ERR err)
expect_refused("not a data folder" ${rc} "${err}" "${WORK}/user is not a Ruvovar data folder")
file(COPY ${DATA}/ DESTINATION ${WORK}/nodat)
file(REMOVE ${WORK}/nodat/WTH910.DAT)
run_program(ARGS --data ${WORK}/nodat --user-data ${user} --weather 13 RC rc OUT out ERR err)
expect_refused("missing WTH910.DAT" ${rc} "${err}" "weather data file WTH910.DAT of ${WORK}/nodat/WTH910.Dir not found")
if(err MATCHES "[A-Z]:\\\\")
  message(FATAL_ERROR "a message names a drive letter: ${err}")
endif()

program_files(after)
file(REMOVE_RECURSE ${WORK})
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the program folder changed:\n${before}\n--\n${after}")
endif()
