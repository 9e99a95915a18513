# The program's import command: the reference house of the data folder,
# written again as a version-8 file, is imported, saved in the current
# layout and calculated with the figures of the reference house itself;
# files it cannot import end with their messages, a non-zero code and no log.
# Run as: cmake -DPROGRAM=... -DWRITER=... -DDATA=... -DWORK=... -P import_command.cmake
# (WRITER: the test tool that writes a house file as a version-8 file).
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
file(MAKE_DIRECTORY ${WORK}/out ${WORK}/old)
set(run ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out)
execute_process(COMMAND ${WRITER} ${WORK}/data ${WORK}/out ${WORK}/data/Reference.hdf ${WORK}/old/OLDHOUSE.HDF
                RESULT_VARIABLE rcw ERROR_VARIABLE errw)
if(NOT rcw EQUAL 0)
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "the version-8 writer ended with ${rcw}: ${errw}")
endif()
execute_process(COMMAND ${run} --import ${WORK}/old/OLDHOUSE.HDF --save ${WORK}/out/New.hdf
                RESULT_VARIABLE rc1 OUTPUT_VARIABLE out1 ERROR_VARIABLE err1)
file(STRINGS ${WORK}/old/OLDHOUSE.Txt log1)
execute_process(COMMAND ${run} --calculate ${WORK}/out/New.hdf
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
execute_process(COMMAND ${run} --calculate ${WORK}/data/Reference.hdf
                RESULT_VARIABLE rc0 OUTPUT_VARIABLE out0 ERROR_VARIABLE err0)
# Without --save: OLDHOUSE.hdf in the user's data folder, once.
execute_process(COMMAND ${run} --import ${WORK}/old/OLDHOUSE.HDF
                RESULT_VARIABLE rc3 OUTPUT_VARIABLE out3 ERROR_VARIABLE err3)
execute_process(COMMAND ${run} --import ${WORK}/old/OLDHOUSE.HDF
                RESULT_VARIABLE rc4 OUTPUT_VARIABLE out4 ERROR_VARIABLE err4)
set(default_saved NO)
if(EXISTS ${WORK}/out/OLDHOUSE.hdf)
  set(default_saved YES)
endif()
# A version-7 file and a file of no known kind.
file(WRITE ${WORK}/old/V7.HDF "7.10 xx an older house file")
execute_process(COMMAND ${run} --import ${WORK}/old/V7.HDF --save ${WORK}/out/V7.hdf
                RESULT_VARIABLE rc5 OUTPUT_VARIABLE out5 ERROR_VARIABLE err5)
file(WRITE ${WORK}/old/NOTE.HDF "this is not a house\n")
execute_process(COMMAND ${run} --import ${WORK}/old/NOTE.HDF --save ${WORK}/out/NOTE.hdf
                RESULT_VARIABLE rc6 OUTPUT_VARIABLE out6 ERROR_VARIABLE err6)
file(GLOB left RELATIVE ${WORK} ${WORK}/old/V7.Txt ${WORK}/old/NOTE.Txt ${WORK}/out/V7.* ${WORK}/out/NOTE.*
     ${WORK}/data/*.Txt ${WORK}/old/*.tmp~)
file(REMOVE_RECURSE ${WORK})

if(NOT rc1 EQUAL 0 OR NOT out1 MATCHES "House imported from" OR NOT out1 MATCHES "New.hdf")
  message(FATAL_ERROR "ruvovar --import of a version-8 file ended with ${rc1}:\n${out1}\n${err1}")
endif()
list(LENGTH log1 n)
if(NOT n EQUAL 2 OR NOT log1 MATCHES "Import of the house data file .*OLDHOUSE.HDF")
  message(FATAL_ERROR "the import log holds: ${log1}")
endif()
if(NOT rc2 EQUAL 0 OR NOT out2 MATCHES "House:    Reference house")
  message(FATAL_ERROR "ruvovar --calculate of the imported house ended with ${rc2}:\n${out2}\n${err2}")
endif()
# The imported house gives the figures of the house it was written from.
foreach(figure "Annual space heating: [^\n]*" "Rating: [^\n]*")
  string(REGEX MATCH "${figure}" got "${out2}")
  string(REGEX MATCH "${figure}" want "${out0}")
  if(got STREQUAL "" OR NOT got STREQUAL want)
    message(FATAL_ERROR "imported house: \"${got}\", reference house: \"${want}\"")
  endif()
endforeach()
if(NOT rc3 EQUAL 0 OR NOT default_saved)
  message(FATAL_ERROR "ruvovar --import without --save ended with ${rc3}:\n${out3}\n${err3}")
endif()
if(rc4 EQUAL 0 OR NOT err4 MATCHES "OLDHOUSE.hdf exists; name the file to save with --save")
  message(FATAL_ERROR "a second import without --save ended with ${rc4}:\n${err4}")
endif()
if(rc5 EQUAL 0 OR NOT err5 MATCHES "Import Failed!" OR NOT err5 MATCHES "version 7")
  message(FATAL_ERROR "ruvovar --import of a version-7 file ended with ${rc5}:\n${out5}\n${err5}")
endif()
if(rc6 EQUAL 0 OR NOT err6 MATCHES "is not a house data file of a version this program imports")
  message(FATAL_ERROR "ruvovar --import of a file of no known kind ended with ${rc6}:\n${err6}")
endif()
if(left)
  message(FATAL_ERROR "files written for imports that failed: ${left}")
endif()
