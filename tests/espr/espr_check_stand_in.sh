#!/usr/bin/env bash
# scripts/espr-check.sh run on the stand-ins of ESP-r's simulator and
# results tool: a heated zone's coldest hour more than 3 C below its set
# point fails the house, 3 C does not; the heating ratio and the cooling of
# a house that cools are read from the simulator's summary and the house's
# report; --table prints them as markdown rows.
#   espr_check_stand_in.sh SOURCE BUILD FAKE_BPS
set -uo pipefail
src="$1" build="$2" fake_bps="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # what, then a command that must succeed
    local what="$1"; shift
    if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}
# An installation: the stand-ins as bin/bps and bin/res, the standard
# databases, and no weather list (the export names the place's file).
inst="$work/esp-r"
mkdir -p "$inst/bin" "$inst/databases" "$inst/climate"
cp "$fake_bps" "$inst/bin/bps"
cp "$src/tests/espr/fake_res.sh" "$inst/bin/res"
for db in material.db multicon.db optics.db pressc.db1 profiles.db2.a plantc.db1; do
    echo "standard database" >"$inst/databases/$db"
done
house="$src/data/wizard/bungalow_basement.txt"
# The wizard's bungalow in the general mode with an air conditioner, in
# Ottawa, where the wizard sizes one.
cooled="$work/cooled.txt"
sed -e 's/^i 16 .*/i 16 1/' -e 's/^i 26 .*/i 26 1/' -e 's/^i 1 .*/i 1 13/' "$house" >"$cooled"
run() {  # env assignments..., then answers files; prints the script's output, sets rc
    out="$(env "$@" 2>&1)"
    rc=$?
}
script=(bash "$src/scripts/espr-check.sh" "$inst/bin/bps" "$build")

# The monthly method's load, read from a first run.
run FAKE_BPS_HEATING=1 "${script[@]}" "$house"
monthly="$(awk '$1 == "bungalow_basement.hdf" { print $3 }' <<<"$out")"
check "a monthly load ($out)" awk -v m="$monthly" 'BEGIN { exit !(m > 10) }'
check "a ratio of 1 GJ fails ($out)" test "$rc" = 1

# Heating as the monthly method's, every zone at 21.0 C: the main zone
# (21 C) is the one closest to its set point; the house passes.
run FAKE_BPS_HEATING="$monthly" "${script[@]}" "$house"
check "house passes ($out)" test "$rc" = 0
check "ratio 1.00, main zone at its set point ($out)" grep -q "^bungalow_basement.hdf .* 1.00 main 21.0/21 *$" <<<"$out"

# The basement (19 C) 3.0 C below its set point passes, 3.5 C fails.
run FAKE_BPS_HEATING="$monthly" FAKE_RES_MIN="basement=16.0" "${script[@]}" "$house"
check "3.0 C below passes ($out)" test "$rc" = 0
check "basement shown ($out)" grep -q " 1.00 basement 16.0/19 *$" <<<"$out"
run FAKE_BPS_HEATING="$monthly" FAKE_RES_MIN="basement=15.5 main=20.0" "${script[@]}" "$house"
check "3.5 C below fails ($out)" test "$rc" = 1
check "basement named ($out)" grep -q " basement 15.5/19 *basement 3.5 C below its set point$" <<<"$out"

# A results tool that prints no table (here: none beside the simulator)
# stops the check before it starts.
mv "$inst/bin/res" "$inst/res.away"
run FAKE_BPS_HEATING="$monthly" "${script[@]}" "$house"
check "no results tool: exit 2 ($out)" test "$rc" = 2
mv "$inst/res.away" "$inst/bin/res"

# A house that cools gets its cooling line: the sensible load the monthly
# method's air conditioner removed over the year (the full report's cooling
# table, in GJ), not its electricity times the seasonal COP times the design
# load's sensible share (some 10 % less here); no cooling in the model fails
# it, the same cooling passes.
run FAKE_BPS_HEATING=1 "${script[@]}" "$cooled"
mcool="$(awk '$1 == "cooling" { print $3 }' <<<"$out")"
check "a cooling line ($out)" awk -v m="${mcool:-0}" 'BEGIN { exit !(m > 0) }'
prog=("$build/GUI/ruvovar" --data "$build/data" --user-data "$work/user" --language en)
"${prog[@]}" --wizard "$cooled" --save "$work/cooled.hdf" >/dev/null 2>&1
"${prog[@]}" --report full --units metric --report-of "$work/cooled.hdf" >/dev/null 2>&1
sensible="$(sed -e 's/<tr/\n<tr/g' -e 's/<[^>]*>/ /g' "$work/user/Reports/cooled-full.htm" |
    awk '/Sensible load \(MJ\)/ { t = 1 } t && $1 == "Year" { print $2 / 1000; exit }')"
"${prog[@]}" --calculate "$work/cooled.hdf" --report "$work/cooled.report" >/dev/null 2>&1
proxy="$(awk '/cooling elec\. with fans/ { for (i = 1; i <= NF; ++i) { if ($i == "load") s = $(i + 1)
    if ($i == "fans") e = $(i + 1); if ($i == "COP") c = $(i + 1) } print e * c * s * 0.0036 }' "$work/cooled.report")"
check "the cooling line's monthly figure is the annual sensible load $sensible GJ, not $proxy ($out)" \
    awk -v m="${mcool:-0}" -v s="${sensible:-0}" -v p="${proxy:-0}" \
    'BEGIN { d = m - s; q = s - p; exit !(s > 0 && d * d < 0.0025 && q * q > 0.04) }'
heat="$(awk '$1 == "cooled.hdf" { print $3 }' <<<"$out")"
run FAKE_BPS_HEATING="$heat" FAKE_BPS_COOLING=0 "${script[@]}" "$cooled"
check "no cooling fails ($out)" test "$rc" = 1
run FAKE_BPS_HEATING="$heat" FAKE_BPS_COOLING="-$mcool" "${script[@]}" "$cooled"
check "the same cooling passes ($out)" test "$rc" = 0
# (the monthly figure read back is printed to 0.1 GJ)
check "cooling ratio 1 ($out)" awk '$1 == "cooling" { ok = ($4 >= 0.98 && $4 <= 1.02) } END { exit !ok }' <<<"$out"
# A third of the monthly method's cooling fails the house and says why on
# the cooling line; so does two and a half times it.
for share in 0.31 2.5; do
    run FAKE_BPS_HEATING="$heat" FAKE_BPS_COOLING="-$(awk -v m="$mcool" -v s="$share" 'BEGIN { print m * s }')" \
        "${script[@]}" "$cooled"
    check "cooling at $share of the monthly fails ($out)" test "$rc" = 1
    check "cooling at $share named ($out)" grep -q "^  cooling .* cooling ratio outside 0.5-2$" <<<"$out"
done

# --table (anywhere among the arguments) prints the markdown rows instead,
# one a house: a wizard house by its answers file's name, its cooling
# line's ratio in the cooling column, a house the wizard does not build
# named so; the exit status is the plain run's.  A house file given beside
# the answers is checked as it is.
printf 'i 33 1\n' >"$work/unbuilt.txt"
run FAKE_BPS_HEATING="$heat" FAKE_BPS_COOLING="-$mcool" bash "$src/scripts/espr-check.sh" --table "$inst/bin/bps" \
    "$build" "$cooled" "$work/unbuilt.txt" "$build/data/Reference.hdf"
check "a failed house fails the table run ($out)" test "$rc" = 1
check "header, rule and three rows ($out)" test "$(grep -c '^|' <<<"$out")" = 5
check "the house file's row ($out)" grep -q '^| Reference\.hdf | [0-9.]* | main 21\.0/21 |  |  |$' <<<"$out"
check "the cooled house's row ($out)" grep -qE '^\| cooled \| 1\.00 \| main 21\.0/21 \| (0\.9[89]|1\.0[0-2]) \|  \|$' <<<"$out"
check "the unbuilt house's row ($out)" grep -q '^| unbuilt | not built |  |  |  |$' <<<"$out"
run FAKE_BPS_HEATING="$heat" FAKE_BPS_COOLING="-$mcool" "${script[@]}" "$cooled" --table
check "the cooled house alone passes ($out)" test "$rc" = 0
check "its one row ($out)" test "$(grep -c '^| cooled | 1\.00 ' <<<"$out")" = 1

if [ "$fail" = 0 ]; then echo "espr-check stand-in: passed"; fi
exit "$fail"
