# The program's main command on a copy of the bundled data folder: with no
# action it calculates the bundled reference house, prints its summary and
# ends with 0; a file that is not a house data file, and a house data file
# that fails its checks, end with their messages and a non-zero code.
# Run as: cmake -DPROGRAM=... -DREFHOUSE=... -DHOUSE=... -DDATA=... -DWORK=...
#         -P main_command.cmake
# (REFHOUSE: the house generator; HOUSE: the reference house's description).
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
file(MAKE_DIRECTORY ${WORK}/out)
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/not-a-house.hdf "this is not a house\n")
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/not-a-house.hdf
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
# The reference house with a heated volume below that of its basement: it
# loads (on the weather directory of the data folder), then fails the volume
# check.
file(READ ${HOUSE} reference)
file(WRITE ${WORK}/too-small.txt "${reference}\nRAWDAT.HSEVOL = 100.0\n")
execute_process(COMMAND ${REFHOUSE} ${WORK}/too-small.txt ${WORK}/data/too-small.hdf ${WORK}/data/WTH910.DAT
                RESULT_VARIABLE rcg ERROR_VARIABLE errg)
if(NOT rcg EQUAL 0)
  message(FATAL_ERROR "the house generator ended with ${rcg}: ${errg}")
endif()
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/data/too-small.hdf
                RESULT_VARIABLE rc3 OUTPUT_VARIABLE out3 ERROR_VARIABLE err3)
# The reference house with a floor-above code the core cannot decode: the
# core's error, a non-zero code and no figures.
file(WRITE ${WORK}/bad-code.txt "${reference}\nBSMT96C.CFND10(1,2) = \"3Z3000070Z\"\n")
execute_process(COMMAND ${REFHOUSE} ${WORK}/bad-code.txt ${WORK}/out/bad-code.hdf ${WORK}/data/WTH910.DAT
                RESULT_VARIABLE rcg ERROR_VARIABLE errg)
if(NOT rcg EQUAL 0)
  message(FATAL_ERROR "the house generator ended with ${rcg}: ${errg}")
endif()
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/out/bad-code.hdf
                RESULT_VARIABLE rc4 OUTPUT_VARIABLE out4 ERROR_VARIABLE err4)
# French, with the readable report; a text description and a folder named.
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --language fr --calculate
                        ${WORK}/data/Reference.hdf --report ${WORK}/out/lisible.txt
                RESULT_VARIABLE rc5 OUTPUT_VARIABLE out5 ERROR_VARIABLE err5)
if(EXISTS ${WORK}/out/lisible.txt)
  file(READ ${WORK}/out/lisible.txt readable)
endif()
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${HOUSE}
                RESULT_VARIABLE rc6 OUTPUT_VARIABLE out6 ERROR_VARIABLE err6)
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/data
                RESULT_VARIABLE rc7 OUTPUT_VARIABLE out7 ERROR_VARIABLE err7)
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --save ${WORK}/out/x.hdf
                RESULT_VARIABLE rc8 OUTPUT_VARIABLE out8 ERROR_VARIABLE err8)
# A house naming a station the directory does not have: calculated on its
# city's station, with a warning that says so.
file(WRITE ${WORK}/station.txt "${reference}\nRAWDAT.WTHRF = 99\n")
execute_process(COMMAND ${REFHOUSE} ${WORK}/station.txt ${WORK}/out/station.hdf ${WORK}/data/WTH910.DAT
                RESULT_VARIABLE rcg ERROR_VARIABLE errg)
if(NOT rcg EQUAL 0)
  message(FATAL_ERROR "the house generator ended with ${rcg}: ${errg}")
endif()
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/out/station.hdf
                RESULT_VARIABLE rc9 OUTPUT_VARIABLE out9 ERROR_VARIABLE err9)
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --language fr --calculate ${WORK}/out/station.hdf
                RESULT_VARIABLE rc9fr OUTPUT_VARIABLE out9fr ERROR_VARIABLE err9fr)
# An entered heating capacity the calculation has to raise: the design
# capacity of the reference house is 12.5 kW in the run of the rating's
# standard conditions, and the run raises any entered capacity that is not
# above 0.9 x 12.5 = 11.25 kW.  11.2 kW is raised: the message, to what, a
# non-zero code and no figures; 11.3 kW is kept and calculated.
foreach(cap 11.2 11.3)
  file(WRITE ${WORK}/cap${cap}.txt "${reference}\nRAWDAT.SHCAP = ${cap}\n")
  execute_process(COMMAND ${REFHOUSE} ${WORK}/cap${cap}.txt ${WORK}/out/cap${cap}.hdf ${WORK}/data/WTH910.DAT
                  RESULT_VARIABLE rcg ERROR_VARIABLE errg)
  if(NOT rcg EQUAL 0)
    message(FATAL_ERROR "the house generator ended with ${rcg}: ${errg}")
  endif()
  execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --calculate ${WORK}/out/cap${cap}.hdf
                  RESULT_VARIABLE rc_cap${cap} OUTPUT_VARIABLE out_cap${cap} ERROR_VARIABLE err_cap${cap})
  execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/out --language fr --calculate ${WORK}/out/cap${cap}.hdf
                  RESULT_VARIABLE rc_capfr${cap} OUTPUT_VARIABLE out_capfr${cap} ERROR_VARIABLE err_capfr${cap})
endforeach()
file(GLOB written RELATIVE ${WORK}/data ${WORK}/data/*)
file(GLOB temp ${WORK}/out/TMideTmp*)
file(REMOVE_RECURSE ${WORK})
foreach(expected "House:    Reference house" "Weather:  Ottawa" "Annual space heating: " "Fuel use and cost:"
                 "Rating: " "run at the rating's standard conditions")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "no match for \"${expected}\" in:\n${out}\n${err}")
  endif()
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ruvovar ended with ${rc} on the reference house: ${err}")
endif()
if(temp)
  message(FATAL_ERROR "temporary house files left behind: ${temp}")
endif()
if(rc2 EQUAL 0 OR NOT err2 MATCHES "could not be read as a house data file")
  message(FATAL_ERROR "ruvovar --calculate of a bad file ended with ${rc2}: ${err2}")
endif()
# The house that fails its checks: the check's own message, the failure of
# the run and a non-zero code.
if(rc3 EQUAL 0)
  message(FATAL_ERROR "ruvovar --calculate of a house failing its checks ended with 0: ${out3}\n${err3}")
endif()
foreach(expected "heated volume of the house is smaller than the volume of its"
                 "Volumes in m3: house +100\\.0, foundations +203\\.0"
                 "too-small.hdf failed its checks")
  if(NOT err3 MATCHES "${expected}")
    message(FATAL_ERROR "no match for \"${expected}\" in:\n${err3}")
  endif()
endforeach()
if(rc4 EQUAL 0 OR out4 MATCHES "Annual space heating" OR NOT err4 MATCHES "error of the core \\(code 9029\\)")
  message(FATAL_ERROR "a house the core cannot decode ended with ${rc4}: ${out4}\n${err4}")
endif()
if(err4 MATCHES "\\[OK" OR err4 MATCHES "TheCode=")
  message(FATAL_ERROR "dialog buttons or internal diagnostics on the terminal: ${err4}")
endif()
foreach(expected "Maison :  " "Chauffage annuel des locaux :" "Énergie totale :")
  if(NOT rc5 EQUAL 0 OR NOT out5 MATCHES "${expected}")
    message(FATAL_ERROR "--language fr: ended with ${rc5}, no \"${expected}\" in ${out5}\n${err5}")
  endif()
endforeach()
if(NOT readable MATCHES "\n=+\n" OR readable MATCHES "\n[ps][A-Z]")
  message(FATAL_ERROR "the readable report keeps its markers:\n${readable}")
endif()
if(rc6 EQUAL 0 OR NOT err6 MATCHES "text house description")
  message(FATAL_ERROR "a text description given to --calculate: ${rc6} ${err6}")
endif()
if(rc7 EQUAL 0 OR NOT err7 MATCHES "is not a regular file \\(a folder")
  message(FATAL_ERROR "a folder given to --calculate: ${rc7} ${err7}")
endif()
if(NOT rc8 EQUAL 2 OR NOT err8 MATCHES "--save goes only with")
  message(FATAL_ERROR "--save alone: ${rc8} ${err8}")
endif()
if(NOT rc9 EQUAL 0 OR NOT err9 MATCHES "names weather station 99, which the directory does not have; its city Ottawa is used"
   OR NOT out9 MATCHES "Weather:  Ottawa \\(station 13\\)")
  message(FATAL_ERROR "a house naming station 99: ${rc9} ${out9}\n${err9}")
endif()
# The same warnings in French.
if(NOT rc9fr EQUAL 0 OR NOT err9fr MATCHES "avertissement : la maison nomme la station météo 99, que le répertoire n'a pas ; sa ville Ottawa est prise")
  message(FATAL_ERROR "a house naming station 99, in French: ${rc9fr}\n${err9fr}")
endif()
if(rc_capfr11.2 EQUAL 0 OR NOT err_capfr11.2 MATCHES "a été relevée par le calcul de 11.20 à 12.50 ; entrez 12.50 et calculez de nouveau"
   OR err_capfr11.2 MATCHES "raised")
  message(FATAL_ERROR "a heating capacity the run raises, in French: ${rc_capfr11.2}\n${err_capfr11.2}")
endif()
if(rc_cap11.2 EQUAL 0 OR out_cap11.2 MATCHES "Annual space heating"
   OR NOT err_cap11.2 MATCHES "had to raise the capacity of the heating equipment"
   OR NOT err_cap11.2 MATCHES "raised by the calculation from 11.20 to 12.50; enter 12.50 and calculate again")
  message(FATAL_ERROR "a heating capacity the run raises: ${rc_cap11.2} ${out_cap11.2}\n${err_cap11.2}")
endif()
if(NOT rc_cap11.3 EQUAL 0 OR NOT out_cap11.3 MATCHES "Annual space heating" OR err_cap11.3 MATCHES "raise")
  message(FATAL_ERROR "a heating capacity the run keeps: ${rc_cap11.3} ${out_cap11.3}\n${err_cap11.3}")
endif()
# No figures of a house that was not calculated.
if(out3 MATCHES "Annual space heating")
  message(FATAL_ERROR "a summary printed for a house that failed its checks: ${out3}")
endif()
