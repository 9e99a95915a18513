# The files the command line's exports, home reports and reports leave in
# the user's data folder: every export run twice and by two processes at
# once gives one whole file each time; Export.CSV gets one line per house
# calculated, also from two runs at once; a run's --language is not saved;
# a working folder left by a stopped run goes; and after the runs the
# folder holds only the named outputs (no house copies, no working folders,
# no temporaries).
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P files_command.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
set(OUT ${WORK}/out)
set(HOUSE ${DATA}/Reference.hdf)
set(UPGRADED ${DATA}/ReferenceUpgraded.hdf)

# One run (or, with TWICE, two processes of it at once); every process must
# end with 0.
function(run)
  cmake_parse_arguments(R "TWICE" "" "" ${ARGN})
  set(cmd ${PROGRAM} --data ${DATA} --user-data ${OUT} ${R_UNPARSED_ARGUMENTS})
  if(R_TWICE)
    # Two processes started together; the exit is 0 when both ended with 0.
    execute_process(COMMAND sh -c "\"$@\" >/dev/null & a=$!; \"$@\" >/dev/null & b=$!; wait $a || exit 1; wait $b"
                            sh ${cmd}
                    RESULTS_VARIABLE rcs OUTPUT_QUIET ERROR_VARIABLE err)
  else()
    execute_process(COMMAND ${cmd} RESULTS_VARIABLE rcs OUTPUT_QUIET ERROR_VARIABLE err)
  endif()
  foreach(rc ${rcs})
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${R_UNPARSED_ARGUMENTS} ended with ${rc}: ${err}")
    endif()
  endforeach()
endfunction()

# `file` is whole: `lines` lines ended by CR LF, each with as many `sep` as
# the first.
function(whole file lines sep)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing")
  endif()
  # The CR LF pairs, counted byte by byte (file(READ) as text does not
  # keep every CR).
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  string(REGEX MATCHALL "0d 0a " ends "${bytes}")
  list(LENGTH ends n)
  file(READ ${file} text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX MATCHALL "[^\n]+" all "${text}")
  list(LENGTH all m)
  if(NOT n EQUAL lines OR NOT m EQUAL lines)
    message(FATAL_ERROR "${file}: ${n} line ends and ${m} lines, not ${lines}")
  endif()
  if(sep)
    list(GET all 0 first)
    string(REGEX MATCHALL "${sep}" f0 "${first}")
    list(LENGTH f0 n0)
    foreach(l ${all})
      string(REGEX MATCHALL "${sep}" f "${l}")
      list(LENGTH f nf)
      if(NOT nf EQUAL n0)
        message(FATAL_ERROR "${file}: a line of ${nf} separators under a heading of ${n0}")
      endif()
    endforeach()
  endif()
endfunction()

# Each export twice, then twice at once.
foreach(round 1 2)
  run(--export standard)
  whole(${OUT}/Reference.TSV 2 "\t")
  run(--export values)
  whole(${OUT}/Reference-values.txt 1 "")
  run(--export description)
  run(--rating-export ${HOUSE} --upgraded ${UPGRADED})
  whole(${OUT}/Reference-rating.TSV 2 "\t")
  run(--home-report ${HOUSE} --upgraded ${UPGRADED} --mode 2)
  whole(${OUT}/Reference.Txt 2 "\t")
  whole(${OUT}/ReferenceUpgraded.Txt 2 "\t")
endforeach()
foreach(round 1 2 3)
  run(TWICE --export standard)
  whole(${OUT}/Reference.TSV 2 "\t")
  run(TWICE --rating-export ${HOUSE} --upgraded ${UPGRADED})
  whole(${OUT}/Reference-rating.TSV 2 "\t")
  run(TWICE --home-report ${HOUSE})
  whole(${OUT}/Reference.Txt 2 "\t")
  run(TWICE --export values)
  whole(${OUT}/Reference-values.txt 1 "")
  run(TWICE --export description)
  file(READ ${OUT}/Reference-Marvex.Txt description)
  if(NOT description MATCHES "^\"ExportEE\"" OR NOT description MATCHES "Headers\"\r?\n$")
    message(FATAL_ERROR "Reference-Marvex.Txt is not whole")
  endif()
endforeach()
# The standard's export and the rating export are two files.
file(READ ${OUT}/Reference.TSV standard)
file(READ ${OUT}/Reference-rating.TSV rating)
if(standard STREQUAL rating)
  message(FATAL_ERROR "the rating export wrote over the standard's export")
endif()

# A run's language is for that run: no preference file is written, and
# the desktop's choice in one is left as it is.
run(--export standard --language fr)
run(--report full --language fr)
if(EXISTS ${OUT}/LANGUAGE.QOR)
  message(FATAL_ERROR "a run's --language was saved in LANGUAGE.QOR")
endif()
file(WRITE ${OUT}/LANGUAGE.QOR "E\n")
run(--export standard --language fr)
run(--rating-export ${HOUSE} --upgraded ${UPGRADED} --language fr)
run(--report full --language fr)
file(READ ${OUT}/LANGUAGE.QOR choice)
if(NOT choice STREQUAL "E\n")
  message(FATAL_ERROR "a run's --language changed the desktop's choice to '${choice}'")
endif()
file(REMOVE ${OUT}/LANGUAGE.QOR)

# The reports: one stable file per kind and house, replaced whole.
foreach(round 1 2)
  foreach(kind full basic rating label)
    run(--report ${kind})
  endforeach()
  run(--report upgrade --report-of ${HOUSE} --upgraded ${UPGRADED})
  run(--report comparison --report-of ${HOUSE},${UPGRADED})
  run(--compare ${HOUSE} --house2 ${UPGRADED})
endforeach()
run(TWICE --report full)
foreach(kind full basic rating label upgrade)
  if(NOT EXISTS ${OUT}/Reports/Reference-${kind}.htm)
    message(FATAL_ERROR "no report Reference-${kind}.htm")
  endif()
  file(READ ${OUT}/Reports/Reference-${kind}.htm page)
  if(NOT page MATCHES "</html>[ \r\n]*$")
    message(FATAL_ERROR "Reference-${kind}.htm is not whole")
  endif()
endforeach()

# The user export: one line per house calculated, none lost by two runs
# at once.
file(WRITE ${OUT}/Export.Qor "FileID,ClientName,HouseVolume,\nRating\nENDSELECT\n")
run(--calculate ${HOUSE})
whole(${OUT}/Export.CSV 2 "")
foreach(round RANGE 1 5)
  run(TWICE --calculate ${HOUSE})
endforeach()
whole(${OUT}/Export.CSV 12 "")

# A house file is calculated from a private conversion: a house data file
# of the user's of the same name is left as it was.
file(WRITE ${OUT}/Reference.hdf "the user's own file")
run(--calculate ${DATA}/Reference.hse)
file(READ ${OUT}/Reference.hdf own)
if(NOT own STREQUAL "the user's own file")
  message(FATAL_ERROR "the run of a house file changed Reference.hdf in the data folder")
endif()
file(REMOVE ${OUT}/Reference.hdf)

# A comparison of a house file converts it privately too.
file(WRITE ${OUT}/Reference.hdf "the user's own file")
run(--report comparison --report-of ${DATA}/Reference.hse,${HOUSE})
file(READ ${OUT}/Reference.hdf own)
if(NOT own STREQUAL "the user's own file")
  message(FATAL_ERROR "the comparison of a house file changed Reference.hdf in the data folder")
endif()
file(REMOVE ${OUT}/Reference.hdf ${OUT}/Reports/Reference-Reference-comparison.htm)

# Two different house files of one name, calculated at once, each give
# their own figures, as they do alone.
file(MAKE_DIRECTORY ${WORK}/a ${WORK}/b)
file(COPY_FILE ${DATA}/Reference.hse ${WORK}/a/House.hse)
run(--to-hse ${UPGRADED} --save ${WORK}/b/House.hse)
foreach(h a b)
  execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${OUT} --calculate ${WORK}/${h}/House.hse
                  RESULT_VARIABLE rc OUTPUT_VARIABLE alone_${h} ERROR_QUIET)
  string(REGEX MATCH "Annual hot water: +[0-9.]+" alone_${h} "${alone_${h}}")
endforeach()
if(alone_a STREQUAL alone_b OR NOT alone_a)
  message(FATAL_ERROR "the two houses do not differ: '${alone_a}' '${alone_b}'")
endif()
foreach(round RANGE 1 4)
  execute_process(COMMAND sh -c "\"$1\" --data \"$2\" --user-data \"$3\" --calculate \"$4/a/House.hse\" >\"$4/a.out\" 2>/dev/null & a=$!; \"$1\" --data \"$2\" --user-data \"$3\" --calculate \"$4/b/House.hse\" >\"$4/b.out\" 2>/dev/null & b=$!; wait $a || exit 1; wait $b"
                          sh ${PROGRAM} ${DATA} ${OUT} ${WORK}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "two house files of one name at once ended with ${rc}")
  endif()
  foreach(h a b)
    file(READ ${WORK}/${h}.out printed)
    string(REGEX MATCH "Annual hot water: +[0-9.]+" printed "${printed}")
    if(NOT printed STREQUAL alone_${h})
      message(FATAL_ERROR "house ${h} printed '${printed}', not its own '${alone_${h}}'")
    endif()
  endforeach()
endforeach()

# The working folder of a run that was stopped goes with the next run.
file(MAKE_DIRECTORY ${OUT}/.ruvovar-work.99999999-Ab3dEf/1)
file(WRITE ${OUT}/.ruvovar-work.99999999-Ab3dEf/1/Reference.hdf "left by a stopped run")
# Nothing else goes: a folder of the user's whose name only looks like
# one, and a file of a working folder's name.
file(MAKE_DIRECTORY ${OUT}/.ruvovar-notes ${OUT}/.ruvovar-work.99999999-Ab3dEfG)
file(WRITE ${OUT}/.ruvovar-work.99999998-Ab3dEf "a file of the user's")
run(--report full)
if(EXISTS ${OUT}/.ruvovar-work.99999999-Ab3dEf)
  message(FATAL_ERROR "the working folder of a stopped run was not removed")
endif()
foreach(kept .ruvovar-notes .ruvovar-work.99999999-Ab3dEfG .ruvovar-work.99999998-Ab3dEf)
  if(NOT EXISTS ${OUT}/${kept})
    message(FATAL_ERROR "the clean-up of working folders removed ${kept}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT}/.ruvovar-notes ${OUT}/.ruvovar-work.99999999-Ab3dEfG ${OUT}/.ruvovar-work.99999998-Ab3dEf)

# Only the named outputs are left.
file(GLOB left RELATIVE ${OUT} LIST_DIRECTORIES true ${OUT}/* ${OUT}/.*)
set(named Reference.TSV Reference-values.txt Reference-Marvex.Txt Reference-rating.TSV Reference.Txt
          ReferenceUpgraded.Txt CheersRM.Qor SCHEMA.INI Export.Qor Export.CSV Browse.Rpt Compare.txt CONFIG.QOR Reports)
foreach(f ${left})
  list(FIND named ${f} at)
  if(at LESS 0)
    message(FATAL_ERROR "the data folder holds ${f}, which no run names")
  endif()
endforeach()
file(GLOB reports RELATIVE ${OUT}/Reports ${OUT}/Reports/*)
foreach(f ${reports})
  # The reports, their charts and the bundled pictures they show, copied
  # beside them.
  if(NOT f MATCHES "^Reference(Upgraded)?-[-A-Za-z]+[.]htm$" AND NOT f MATCHES "[.]jpg$"
     AND NOT EXISTS ${DATA}/Reports/Images/${f})
    message(FATAL_ERROR "the reports folder holds ${f}")
  endif()
endforeach()
