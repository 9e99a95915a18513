# `ruvovar --data FOLDER --plot-demo pictures/demo.svg` draws the sample
# graph and writes it inside the user's data folder as an SVG picture,
# replacing an earlier picture of that name through a temporary file; a
# path that leaves the folder with ".." and a name that is not .svg are
# refused, an absolute path is written as given; a folder that is not
# there is refused, not made.
# The program folder and the user's data folder are apart.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P plot_command.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
file(WRITE ${WORK}/user/pictures/demo.svg "an earlier picture")
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/user --plot-demo pictures/demo.svg
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ruvovar --plot-demo ended with ${rc}: ${err}")
endif()
if(NOT EXISTS ${WORK}/user/pictures/demo.svg)
  message(FATAL_ERROR "no pictures/demo.svg in the data folder: ${out}")
endif()
foreach(bad "../demo.svg" "demo.png")
  execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/user --plot-demo ${bad}
                  RESULT_VARIABLE rcb OUTPUT_VARIABLE outb ERROR_VARIABLE errb)
  if(rcb EQUAL 0 OR EXISTS ${WORK}/demo.svg OR EXISTS ${WORK}/user/demo.png)
    message(FATAL_ERROR "--plot-demo ${bad} was not refused: ${rcb} ${errb}")
  endif()
endforeach()
# A folder that is not there is refused before anything is drawn, and no
# folder is made for it.
foreach(missing "missing/sub/d.svg" "${WORK}-nowhere/sub/d.svg")
  execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/user --plot-demo ${missing}
                  RESULT_VARIABLE rcm ERROR_VARIABLE errm)
  if(rcm EQUAL 0 OR EXISTS ${WORK}/user/missing OR EXISTS ${WORK}-nowhere OR NOT errm MATCHES "does not exist")
    message(FATAL_ERROR "--plot-demo ${missing} was not refused: ${rcm} ${errm}")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK}-elsewhere)
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/user --plot-demo ${WORK}-elsewhere/abs.svg
                RESULT_VARIABLE rca ERROR_VARIABLE erra)
if(NOT rca EQUAL 0 OR NOT EXISTS ${WORK}-elsewhere/abs.svg)
  message(FATAL_ERROR "--plot-demo with an absolute path ended with ${rca}: ${erra}")
endif()
file(REMOVE_RECURSE ${WORK}-elsewhere)
file(READ ${WORK}/user/pictures/demo.svg svg)
file(GLOB left_over ${WORK}/user/pictures/.demo.svg* ${WORK}/user/pictures/*.tmp~)
file(REMOVE_RECURSE ${WORK})
if(left_over)
  message(FATAL_ERROR "temporary files left in the data folder: ${left_over}")
endif()
# One three-letter month name a month, the year below them.  JAN ends at
# the tick of 1 February (x 221, screen row 159), one character every 14
# points as the package justifies it.
foreach(expected "^<\\?xml" "<svg " "<text x=\"183 197 211\" y=\"621\"[^>]*>JAN</text>" ">DEC</text>"
                 ">2005</text>" "rotate\\(-90" "<path d=\"M")
  if(NOT svg MATCHES "${expected}")
    message(FATAL_ERROR "no match for \"${expected}\" in the picture")
  endif()
endforeach()
