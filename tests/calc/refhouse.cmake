# The house generator refuses a description it cannot read, naming the
# line, and writes nothing for it.
# Run as: cmake -DPROGRAM=... -DWORK=... -P refhouse.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(cases
    "RAWDAT.NOSUCH = 1|unknown field RAWDAT.NOSUCH"
    "RAWDAT.NTRIES(27) = 1|index out of range"
    "RAWDAT.WCFREL(1,1) = 1|wrong number of indexes"
    "RAWCHR.CTYNAM = Ottawa|text without quotes"
    "RAWDAT.HSEVOL = 12x|not a number"
    "RAWDAT.HSEVOL 12|no '='")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 line)
  list(GET parts 1 expected)
  file(WRITE ${WORK}/bad.txt "# a comment\nRAWDAT.TMAIN = 21   # set point\n${line}\n")
  execute_process(COMMAND ${PROGRAM} ${WORK}/bad.txt ${WORK}/bad.hdf RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "bad.txt:3: ${expected}" OR EXISTS ${WORK}/bad.hdf)
    message(FATAL_ERROR "\"${line}\" gave ${rc}: ${err}")
  endif()
endforeach()
file(WRITE ${WORK}/good.txt "RAWCHR.HSEID0(1) = \"A # in a text\"\nRAWDAT.HSEVOL = 300\n")
execute_process(COMMAND ${PROGRAM} ${WORK}/good.txt ${WORK}/good.hdf RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/good.hdf)
  message(FATAL_ERROR "a good description gave ${rc}: ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
