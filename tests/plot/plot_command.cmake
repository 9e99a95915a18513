# `ruvovar --data FOLDER --plot-demo demo.svg` draws the sample graph and
# writes it into the user's data folder as an SVG picture, replacing an
# earlier picture of that name through a temporary file.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P plot_command.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
file(WRITE ${WORK}/user/demo.svg "an earlier picture")
execute_process(COMMAND ${PROGRAM} --data ${WORK}/data --user-data ${WORK}/user --plot-demo ../demo.svg
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ruvovar --plot-demo ended with ${rc}: ${err}")
endif()
# A name with folders is reduced to its file name inside the user's data folder.
if(NOT EXISTS ${WORK}/user/demo.svg)
  message(FATAL_ERROR "no demo.svg in the data folder: ${out}")
endif()
file(READ ${WORK}/user/demo.svg svg)
file(GLOB left_over ${WORK}/user/.demo.svg* ${WORK}/user/*.tmp~)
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
