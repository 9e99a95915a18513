# The command line writes every HTML report of the bundled reference house
# and its upgraded copy, in English and French, into the reports folder of
# a scratch user data folder, and leaves the program folder alone.
# Run as: cmake -DPROGRAM=... -DDATA=... -DWORK=... -P reports_command.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
function(run want)
  execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} ended with ${rc}: ${out} ${err}")
  endif()
  string(STRIP "${out}" out)
  if(NOT out STREQUAL "${WORK}/out/Reports/${want}")
    message(FATAL_ERROR "${ARGN} printed '${out}', not the report ${want}")
  endif()
  file(READ ${WORK}/out/Reports/${want} page)
  if(NOT page MATCHES "charset=\"?utf-8" OR NOT page MATCHES "</html>")
    message(FATAL_ERROR "${want} is not a whole UTF-8 page")
  endif()
  set(page "${page}" PARENT_SCOPE)
endfunction()
# The figures of the calculation itself, as --calculate prints them.
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/calc --calculate ${DATA}/Reference.hdf
                RESULT_VARIABLE rc OUTPUT_VARIABLE calc ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT calc MATCHES "Annual space heating: *([0-9.]+) MJ")
  message(FATAL_ERROR "--calculate of the reference house failed: ${calc}")
endif()
set(calc_heating ${CMAKE_MATCH_1})
string(REGEX MATCH "Annual hot water: *([0-9.]+) MJ" _ "${calc}")
set(calc_hot_water ${CMAKE_MATCH_1})
string(REGEX MATCH "Rating: *([0-9]+)\\.([0-9])" _ "${calc}")
set(calc_rating ${CMAKE_MATCH_1})
if(CMAKE_MATCH_2 GREATER_EQUAL 5)
  math(EXPR calc_rating "${calc_rating} + 1")
endif()

# A value beside a label of a report page ("<td>label</td><td>value").
function(expect_pair label value)
  string(FIND "${page}" "<td>${label}</td><td>${value}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${report_name}: '${label}' is not followed by '${value}'")
  endif()
endfunction()
# None of the texts is on the page.
function(expect_absent)
  foreach(wrong ${ARGN})
    string(FIND "${page}" "${wrong}" at)
    if(NOT at LESS 0)
      message(FATAL_ERROR "${report_name}: '${wrong}' is shown")
    endif()
  endforeach()
endfunction()
# Each of the texts is in `text` (a page or a text report), else `what`
# and the text missing are reported.
function(expect_in text what)
  foreach(want ${ARGN})
    string(FIND "${text}" "${want}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${what}: '${want}' is missing")
    endif()
  endforeach()
endfunction()
# Two numbers agree to within `tolerance`.
function(expect_near what got want tolerance)
  if(got STREQUAL "" OR want STREQUAL "")
    message(FATAL_ERROR "${report_name}: ${what}: no number (${got} / ${want})")
  endif()
  # CMake has no floating point: compare in hundredths.
  foreach(v got want)
    if(${v} MATCHES "\\.")
      set(t "${${v}}00")
    else()
      set(t "${${v}}.00")
    endif()
    string(REGEX REPLACE "^([0-9]+)\\.([0-9][0-9]).*" "\\1\\2" ${v}_h "${t}")
  endforeach()
  math(EXPR d "${got_h} - ${want_h}")
  if(d LESS 0)
    math(EXPR d "0 - ${d}")
  endif()
  if(d GREATER ${tolerance})
    message(FATAL_ERROR "${report_name}: ${what} is ${got}, the calculation's ${want}")
  endif()
endfunction()
# The number of two decimals beside a label of the page (a regular
# expression ending before "</td><td>"), in hundredths; "" when not there.
function(hundredths_after out label)
  string(REGEX MATCH "${label}</td><td>([0-9]+)\\.([0-9][0-9])[< ]" _ "${page}")
  if(CMAKE_MATCH_COUNT EQUAL 2)
    math(EXPR v "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(${out} ${v} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
# The shares of the heat loss of a technical report (the zone totals and the
# air leakage) add up to 100 %.
function(expect_shares_whole)
  string(REGEX MATCHALL "<b>Zone total</b></td><td class=\"n\"><b>[0-9.]+</b></td><td class=\"n\"><b>[0-9.]+</b>"
         zones "${page}")
  string(REGEX MATCH "<td>(Share of the heat loss \\(%\\)|Part des pertes de chaleur \\(%\\))</td><td>([0-9.]+)<" _ "${page}")
  set(sum 0)
  set(air ${CMAKE_MATCH_2})
  foreach(z ${zones} "<b>${air}</b>")
    string(REGEX MATCH "<b>([0-9]+)\\.([0-9][0-9])</b>$" _ "${z}")
    math(EXPR sum "${sum} + ${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  endforeach()
  if(sum LESS 9995 OR sum GREATER 10005)
    message(FATAL_ERROR "${report_name}: the heat-loss shares add up to ${sum} hundredths of a per cent")
  endif()
endfunction()

# The full report of the reference house says what the house and its
# calculation are.
set(report_name "full report")
run(Reference-full.htm --report full --language en)
expect_pair("Soil" "Normal conductivity: clay or loam")
expect_pair("Plan shape" "Rectangular")
expect_pair("Front orientation" "South")
expect_pair("Wall colour" "Typical (0.40)")
expect_pair("Roof colour" "Light grey (0.45)")
expect_pair("Year built" "1995</td>")
# The heating system's energy by its name (the heat it supplies is the
# text report's row); a code's layers that do not apply are left out.
expect_pair("Heating system energy (MJ)" "")
expect_absent("Space heating energy" "12.7 mm, N/A")
expect_pair("Date of entry" "2011-03-09</td>")
expect_pair("Province" "Ontario")
expect_pair("System" "Primary")
expect_pair("Daily hot water use (L)" "225.00")
# The house file the user gave, not the working copy in the data folder.
expect_pair("House file" "${DATA}/Reference.hdf")
expect_shares_whole()
# The air change of the leakage section is the balance's year (the last
# row of the monthly air-change table).
string(REGEX MATCH "<td>Total air change rate, natural and ventilation, the year's mean \\(ach\\)</td><td>([0-9.]+)<" _ "${page}")
set(ach ${CMAKE_MATCH_1})
# (A space the house does not have shows "-" for its temperature.)
set(n "<td class=\"n\">[-0-9.]+</td>")
string(REGEX MATCH "<td>Year</td>${n}${n}${n}${n}<td class=\"n\">([0-9.]+)</td>${n}</tr>" _ "${page}")
if(ach STREQUAL "" OR NOT ach STREQUAL "${CMAKE_MATCH_1}")
  message(FATAL_ERROR "full report: air change ${ach} is not the year's ${CMAKE_MATCH_1}")
endif()
string(REGEX MATCH "<td>Space heating \\(MJ, kWh\\)</td><td>([0-9.]+) /" _ "${page}")
expect_near("space heating" "${CMAKE_MATCH_1}" "${calc_heating}" 5)
string(REGEX MATCH "<td>Hot water \\(MJ, kWh\\)</td><td>([0-9.]+) /" _ "${page}")
expect_near("hot water" "${CMAKE_MATCH_1}" "${calc_hot_water}" 5)
expect_absent("Z:\\" "0/0/0" "Test point 1" "Main framing" "at Leakage area")
# The full report of the quick-entry test house says what its text report
# says: a foundation wall and a slab left unspecified, the indoor design
# temperatures, and no manufacturer or model for the builder's placeholders.
set(report_name "full report of the test house")
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/calc --calculate ${DATA}/RptTest.Hdf
                        --report ${WORK}/RptTest.txt RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
file(READ ${WORK}/RptTest.txt text_report)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the text report of the test house was not written")
endif()
expect_in("${text_report}" "the text report of the test house" "Exterior wall: Not specified," "Slab: N/A,"
          "Indoor design temperatures: heating  22.0C   cooling  24.0C")
foreach(wrong "SPHMan" "DHW man" "DHW mod" "A/C man")
  string(FIND "${text_report}" "${wrong}" at)
  if(NOT at LESS 0)
    message(FATAL_ERROR "the text report of the test house names '${wrong}'")
  endif()
endforeach()
run(RptTest-full.htm --report full --report-of ${DATA}/RptTest.Hdf --language en)
expect_pair("Exterior wall" "Not specified</td>")
expect_pair("Slab insulation" "N/A</td>")
expect_pair("Indoor design temperature, heating" "22.0 &deg;C")
expect_pair("Indoor design temperature, cooling" "24.0 &deg;C")
expect_pair("Model" "VR HRV mod")
expect_absent("User specified" "SPHMan" "DHW man" "DHW mod" "A/C man" "<td>Manufacturer</td><td></td>")
# The client's rows the house leaves blank are left out (commented out).
expect_in("${page}" "${report_name}" "<!--<tr><td>Street</td>" "<!--<tr><td>Postal code</td>"
          "<!--<tr><td>Telephone</td>")

# The multi-unit technical report of the two-unit house: whole shares.
set(report_name "multi-unit technical report")
run(TwoUnit-murb-technical.htm --report murb-technical --report-of ${DATA}/TwoUnit.hse --language en)
expect_shares_whole()
# The basement's detail lines end with its below-grade line: no unnamed
# line after it.
if(NOT page MATCHES "Below Grade</td>(<td class=\"n\">-?[0-9.]+</td>)+</tr><tr><td colspan=\"6\"><b>")
  message(FATAL_ERROR "${report_name}: a line follows the basement's below-grade line")
endif()
# Each unit's foundation line names one (the upper unit has none: no line).
expect_absent("Foundation: &nbsp </td>")
# The room-by-room figures in imperial units: a unit's 80 m2 x 10.7639 =
# 861 ft2, the building's 240 m2 = 2583 ft2; the wall's RSI 2.10 x 5.678 =
# R 11.92 over 90 m2 = 968.8 ft2.
set(report_name "multi-unit technical report, imperial")
run(TwoUnit-murb-technical.htm --report murb-technical --report-of ${DATA}/TwoUnit.hse --units imperial --language en)
expect_in("${page}" "${report_name}" "<td>Unit A</td><td class=\"n\">861</td>"
          "Floor area of the building (ft<SUP>2</SUP>)</td><td>2583</td>"
          "Wall: Wall - 1</td><td class=\"n\">11.92</td><td class=\"n\">968.8</td>")
set(report_name "multi-unit technical report")
run(TwoUnit-murb-technical.htm --report murb-technical --report-of ${DATA}/TwoUnit.hse --language en)
# No empty unit, no zero leakage distribution, the year's air change (not
# a ventilation flow), a flow beside each share of the operating schedule.
expect_absent("( )" "()" "0.000, 0.000, 0.000" "the year's mean (ach)</td><td>40" "Z:\\")
if(page MATCHES "<td>[A-Z][a-z][a-z]</td><td class=\"n\">[1-9][0-9.]*</td><td class=\"n\">0.00</td>")
  message(FATAL_ERROR "multi-unit technical report: a month of the schedule runs with no flow")
endif()
# Each unit's design heat loss holds its storey of the envelope, and the
# building's is the units' and the basement's: at least the conduction of
# the walls and the ceiling, 180 m2 / RSI 2.1 + 80 m2 / RSI 5.3 at 21 C
# inside and -24.2 C outside = (85.71 + 15.09) x 45.2 = 4556 W.
set(rooms 0)
foreach(room "Unit A" "Unit B" "Foundation - 1")
  string(REGEX MATCH "<td>${room}</td><td class=\"n\">[0-9]+</td><td class=\"n\">([0-9]+)</td>" _ "${page}")
  if(CMAKE_MATCH_1 STREQUAL "" OR CMAKE_MATCH_1 LESS 500)
    message(FATAL_ERROR "${report_name}: ${room} has a design heat loss of '${CMAKE_MATCH_1}' W")
  endif()
  math(EXPR rooms "${rooms} + ${CMAKE_MATCH_1}")
endforeach()
string(REGEX MATCH "<td>Design heat loss of the building \\(Watts\\)</td><td>([0-9]+)</td>" _ "${page}")
set(design "${CMAKE_MATCH_1}")
math(EXPR d "${rooms} - ${design}")
if(design STREQUAL "" OR design LESS 4556 OR d LESS -3 OR d GREATER 3)
  message(FATAL_ERROR "${report_name}: design heat loss ${design} W, the rooms' ${rooms} W")
endif()
# Each unit's air: natural, total (natural and mechanical), required
# (at least 0.30, 54 m3/h / 200 m3 = 0.27 for unit A's 8 x 10 x 2.5 m) and
# the flow to add, (required - total) x 200 m3 / 3.6 in L/s.
string(REGEX MATCH "Natural air changes: &nbsp ([0-9]+)\\.([0-9][0-9]) <br> Total air changes \\(natural and mechanical\\): &nbsp ([0-9]+)\\.([0-9][0-9]) <br> Required air changes: &nbsp ([0-9]+)\\.([0-9][0-9]) &nbsp ach <br> Ventilation flow to add: &nbsp ([0-9]+)\\.([0-9][0-9])"
       _ "${page}")
if(NOT CMAKE_MATCH_COUNT EQUAL 8)
  message(FATAL_ERROR "${report_name}: unit A's air values are not labelled as they are")
endif()
math(EXPR natural "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
math(EXPR total "${CMAKE_MATCH_3}${CMAKE_MATCH_4}")
math(EXPR flow "${CMAKE_MATCH_7}${CMAKE_MATCH_8}")
math(EXPR worked "(30 - ${total}) * 200 * 10 / 36")
math(EXPR d "${flow} - ${worked}")
if(NOT "${CMAKE_MATCH_5}.${CMAKE_MATCH_6}" STREQUAL "0.30" OR natural GREATER total OR d LESS -30 OR d GREATER 30)
  message(FATAL_ERROR "${report_name}: unit A's air: natural ${natural}, total ${total}, required ${CMAKE_MATCH_5}.${CMAKE_MATCH_6}, flow ${flow} (worked ${worked}) hundredths")
endif()
# The leakage area per envelope area is the estimated area over the
# envelope's, and the area used 0.4 of the estimated one (an air-tightness
# category), as in the full report; never the record's blank entry.
hundredths_after(envelope "Envelope area \\(m<SUP>2</SUP>\\)")
hundredths_after(estimated "estimated \\(cm<SUP>2</SUP>\\)")
string(REGEX MATCH "per envelope area \\(cm<SUP>2</SUP>/m<SUP>2</SUP>\\)</td><td>([0-9]+)\\.([0-9][0-9][0-9][0-9])<" _ "${page}")
math(EXPR per "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
hundredths_after(used "Leakage area used \\(cm<SUP>2</SUP>\\)")
if(envelope STREQUAL "" OR estimated STREQUAL "" OR used STREQUAL "" OR estimated LESS 1000)
  message(FATAL_ERROR "${report_name}: no envelope area or estimated leakage area")
endif()
math(EXPR d1 "${per} - ${estimated} * 10000 / ${envelope}")
math(EXPR d2 "${used} - ${estimated} * 4 / 10")
if(d1 LESS -2 OR d1 GREATER 2 OR d2 LESS -2 OR d2 GREATER 2)
  message(FATAL_ERROR "${report_name}: leakage area per envelope area ${per} (1/10000), used ${used} (1/100), of ${estimated} over ${envelope}")
endif()
# The building's ventilation requirement counts its two units (15 L/s
# each, the smallest kind) and the basement and other rooms (10 L/s): 40 L/s,
# 40 x 3.6 / 592 m3 = 0.24 air changes.
string(FIND "${page}" "<td>Bachelor, One bedroom</td><td class=\"n\">2</td>" at)
if(at LESS 0 OR NOT page MATCHES "Required ventilation \\(L/s\\)</td><td>40.000</td></tr><tr><td>Air changes \\(ach\\)</td><td>0.24<")
  message(FATAL_ERROR "${report_name}: the ventilation requirement is not the two units' 40 L/s, 0.24 air changes")
endif()
# The central flows' air changes are those of the flows shown: no supply,
# 30 L/s of exhaust, 30 x 3.6 / 592 m3 = 0.18.
if(NOT page MATCHES "Central system supply \\(L/s\\)</td><td>0.000</td></tr><tr><td>Air changes \\(ach\\)</td><td>0.00<"
   OR NOT page MATCHES "Central system exhaust \\(L/s\\)</td><td>30.000</td></tr><tr><td>Air changes \\(ach\\)</td><td>0.18<")
  message(FATAL_ERROR "${report_name}: the central flows' air changes are not those of 0 and 30 L/s")
endif()
# The central system's energy is its own: the building's space heating is
# the central baseboards' energy and unit A's own furnace's, never the
# building's whole space heating charged to the central system.
hundredths_after(central "Central space heating energy \\(MJ\\)")
string(REGEX MATCH "Annual space heating energy: &nbsp ([0-9]+) &nbsp MJ" _ "${page}")
set(unit_a "${CMAKE_MATCH_1}00")
hundredths_after(building "<td>Space heating \\(MJ, kWh\\)")
if(central STREQUAL "" OR unit_a STREQUAL "00" OR building STREQUAL "")
  message(FATAL_ERROR "${report_name}: no central, unit or building space heating energy")
endif()
math(EXPR d "${central} + ${unit_a} - ${building}")
if(d LESS -100 OR d GREATER 100 OR NOT central LESS building)
  message(FATAL_ERROR "${report_name}: central ${central} + unit A ${unit_a} is not the building's ${building} (hundredths of MJ)")
endif()
# The comparison shows the daily hot water the houses use, in litres.
set(report_name "comparison")
run(Reference-ReferenceUpgraded-comparison.htm --report comparison --report-of ${DATA}/Reference.hdf,${DATA}/ReferenceUpgraded.hdf --language en)
string(FIND "${page}" "Daily hot water use, L</td><td class=\"n\" style=\"width:25%\">225.0</td>" at)
if(at LESS 0)
  message(FATAL_ERROR "comparison: the daily hot water is not 225.0 litres")
endif()
string(FIND "${page}" "Annual hot water load, MJ" at)
if(at LESS 0)
  message(FATAL_ERROR "comparison: the hot-water load is not labelled MJ")
endif()

foreach(lang en fr)
  run(Reference-full.htm --report full --language ${lang})
  if(lang STREQUAL "fr" AND NOT page MATCHES "Rapport complet")
    message(FATAL_ERROR "the French full report is not in French")
  endif()
  run(Reference-full.htm --report full --language ${lang} --units imperial --sections 1,2,19)
  run(Reference-upgrade.htm --report upgrade --report-of ${DATA}/Reference.hdf --upgraded ${DATA}/ReferenceUpgraded.hdf
      --language ${lang})
  if(NOT page MATCHES "AnnualEnergyConsumption.jpg")
    message(FATAL_ERROR "the upgrade report shows no energy chart")
  endif()
  run(Reference-shares.htm --report shares --report-of ${DATA}/Reference.hdf --upgraded ${DATA}/ReferenceUpgraded.hdf
      --language ${lang})
  set(report_name "shares report (${lang})")
  # No advisor's block of empty rows for a house that names no advisor.
  expect_absent("Rating marks at" "Repères" "Energy advisor")
  run(Reference-rating.htm --report rating --language ${lang})
  if(NOT page MATCHES "DavevorozScale.svg" OR NOT page MATCHES "AnnualHeatLoss.jpg")
    message(FATAL_ERROR "the rating report shows no rating scale or heat-loss chart")
  endif()
  # The rating report says the house's rating, its type (French too), and
  # no year or date the house does not give; no advisor's block without an
  # advisor.
  set(report_name "rating report (${lang})")
  if(NOT page MATCHES "<b>${calc_rating}</b>")
    message(FATAL_ERROR "${report_name}: the rating is not the calculation's ${calc_rating}")
  endif()
  if(lang STREQUAL "fr")
    expect_pair("Type de maison" " Maison individuelle")
  else()
    expect_pair("House type" "Single detached")
  endif()
  expect_absent("00/00/0000" "</td><td>0</td>" "Maison en rang" "carried out by" "faite par")
  run(Reference-rating-upgrade.htm --report rating-upgrade --report-of ${DATA}/Reference.hdf
      --upgraded ${DATA}/ReferenceUpgraded.hdf --language ${lang})
  if(NOT page MATCHES "HeatSystem.jpg" OR NOT page MATCHES "AnnualEnergyConsumptionU.jpg")
    message(FATAL_ERROR "the rating upgrade report shows no heating-system or upgraded energy chart")
  endif()
  # The advisor's recommendations are listed: no sentence that there are none.
  set(report_name "rating upgrade report (${lang})")
  expect_absent("no recommendations beyond" "aucune recommandation en plus")
  # The labels, the new-format report and label, and the multi-unit
  # reports of the bundled two-unit house.
  run(Reference-label.htm --report label --language ${lang})
  if(NOT page MATCHES "TMLabelScale.svg" OR NOT page MATCHES "ElectricityComp|Electricity / ")
    message(FATAL_ERROR "the rating label shows no scale or no electricity")
  endif()
  run(Reference-label-full.htm --report label-full --language ${lang})
  run(Reference-rating-new.htm --report rating-new --language ${lang})
  if(NOT page MATCHES "DavevorozNewScale.svg" OR NOT page MATCHES "AnnualHeatLoss.jpg")
    message(FATAL_ERROR "the new-format rating report shows no scale or heat-loss chart")
  endif()
  if(lang STREQUAL "fr" AND NOT page MATCHES "Cote énergétique de votre maison")
    message(FATAL_ERROR "the French new-format rating report is not in French")
  endif()
  # A house rated above 68 emits less than one rated 68: the sentence says so.
  set(report_name "new-format rating report (${lang})")
  if(NOT page MATCHES "(lower by [0-9]+\\.|inférieures de [0-9]+,)[0-9] ")
    message(FATAL_ERROR "${report_name}: the greenhouse-gas sentence does not say the home emits less")
  endif()
  expect_absent("Reaching a rating of 68" "Atteindre une cote de 68" "N/A. 00")
  # One block of the evaluation with the house's address; no advisor block
  # when no advisor is named; no comment the advisor did not choose.
  expect_absent("Energy advisor" "Conseiller en énergie" "savings shown" "Les économies indiquées"
                "Advisor's comments" "Commentaires du conseiller")
  string(REGEX MATCHALL "100 Example Street, Ottawa, Ontario" addresses "${page}")
  list(LENGTH addresses n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "${report_name}: the house's address is shown ${n} times")
  endif()
  run(Reference-label-new.htm --report label-new --language ${lang})
  if(NOT page MATCHES "TMLabelNewScale.svg")
    message(FATAL_ERROR "the new-format label shows no scale")
  endif()
  run(TwoUnit-rating-murb.htm --report rating-murb --language ${lang})
  if(NOT page MATCHES "Unit A.*Unit B" OR NOT page MATCHES "AnnualHeatLoss.jpg")
    message(FATAL_ERROR "the multi-unit rating report of the two-unit house has no group of each unit")
  endif()
  # The year the two-unit house was built, in both languages.
  set(report_name "multi-unit rating report (${lang})")
  if(NOT page MATCHES "</td><td>1987</td>")
    message(FATAL_ERROR "${report_name}: no year built 1987")
  endif()
  run(TwoUnit-rating-upgrade-murb.htm --report rating-upgrade-murb --language ${lang})
  if(NOT page MATCHES "Unit A.*Unit B" OR NOT page MATCHES "UnitHeatLoss.jpg")
    message(FATAL_ERROR "the multi-unit rating upgrade report of the two-unit house has no unit chart")
  endif()
  run(FuelLib-fuel-cost.htm --report fuel-cost --language ${lang})
  run(weather-13.htm --report weather --report-of 13 --language ${lang})
  run(Reference-basic.htm --report basic --language ${lang})
  run(econLib-economics.htm --report economics --language ${lang})
  if(NOT page MATCHES "ForecastTable" AND NOT page MATCHES "<td class=\"n\">20</td>")
    message(FATAL_ERROR "the economics report has no forecast years")
  endif()
  run(Reference-ReferenceUpgraded-comparison.htm --report comparison --report-of ${DATA}/Reference.hdf,${DATA}/ReferenceUpgraded.hdf
      --language ${lang} --units imperial --sections 1,2,5,8,9)
  if(NOT page MATCHES "Reference" OR NOT page MATCHES "ReferenceUpgraded")
    message(FATAL_ERROR "the comparison report has no column of each house")
  endif()
  file(GLOB left LIST_DIRECTORIES true ${WORK}/out/.ruvovar-work* ${WORK}/out/*.hdf)
  if(left)
    message(FATAL_ERROR "the comparison left its working folder behind: ${left}")
  endif()
endforeach()
# A house that cannot be calculated: no comparison report, and a message
# naming it.
file(WRITE ${WORK}/bad.hdf "not a house")
file(REMOVE ${WORK}/out/Reports/Reference-bad-comparison.htm)
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --report comparison
                        --report-of ${DATA}/Reference.hdf,${WORK}/bad.hdf
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "bad.hdf could not be calculated" OR EXISTS ${WORK}/out/Reports/Reference-bad-comparison.htm)
  message(FATAL_ERROR "a failing house still gave a comparison report (${rc}): ${err}")
endif()
# Each report's charts are named after the report: none is shared, so a
# later report never replaces an earlier page's pictures.
foreach(chart AnnualEnergyConsumption HeatChart CompChart AnnualHeatLoss TotalEnergyUse)
  file(GLOB named ${WORK}/out/Reports/*-${chart}.jpg)
  if(NOT named OR EXISTS ${WORK}/out/Reports/${chart}.jpg)
    message(FATAL_ERROR "the chart ${chart}.jpg is not named after its report: ${named}")
  endif()
endforeach()
foreach(chart Reference-basic-AnnualEnergyConsumption Reference-basic-HeatChart TwoUnit-rating-murb-AnnualHeatLoss
              TwoUnit-rating-upgrade-murb-UnitHeatLoss)
  if(NOT EXISTS ${WORK}/out/Reports/${chart}.jpg)
    message(FATAL_ERROR "no chart ${chart}.jpg in the reports folder")
  endif()
endforeach()
# A kind the program does not know is refused.
execute_process(COMMAND ${PROGRAM} --data ${DATA} --user-data ${WORK}/out --report nonsense
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--report nonsense ended with ${rc}")
endif()
