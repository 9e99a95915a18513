#!/usr/bin/env bash
# Compares the ESP-r export with the program's own monthly method, house by
# house: every bundled house and wizard sample is exported (with the ESP-r
# installation that BPS belongs to, so the databases and weather files are
# copied in), simulated by BPS through `ruvovar --export-model --run`, and
# calculated by `ruvovar --calculate`.  Prints one line per house: the
# annual heating ESP-r supplied to the zones, the monthly method's annual
# space-heating load (the heat its heating system must supply, before the
# system's efficiency: "Auxiliary energy required" of the house report), in
# GJ, and their ratio (the model describes the same run as that report: the
# rating's standard conditions in a rating mode, the house's own in the
# general mode); a house that does not export or simulate says so (a
# multi-unit building has no single space-heating load: "none").  A house
# that cools gets a second line: the sensible cooling ESP-r took from its
# zones beside the monthly method's (the annual sensible load its air
# conditioner removed, from the house's full report), failing outside 0.5-2.  Every house's zones are then read back
# from the results file with ESP-r's results tool (RES, beside BPS, in text
# mode: the summary statistics of the zones' dry-bulb temperatures over the
# simulated year, hour by hour): a heated zone (one whose control has a
# heating set point and heating capacity) whose coldest hour falls more
# than 3 C below its lowest heating set point fails the house; the line
# gives the zone whose coldest hour came closest to or fell farthest below
# its set point ("main 20.4/21.0").
#
#   scripts/espr-check.sh BPS [BUILD [ANSWERS...]] [--table]
#
# BPS: an installed ESP-r simulator (<installation>/bin/bps).  BUILD: the
# build folder holding GUI/ruvovar and data/ (default build-test).
# ANSWERS: wizard answers files (data/README.md, "Wizard answers"; any
# other file given is taken as a house file and checked as it is); with
# them only those houses are checked, else the bundled houses, the wizard
# samples (data/wizard) and the wizard houses of scripts/espr-houses, in
# that order, each folder's files in byte order of their names.  --table
# prints the result as the rows of a markdown table instead, one row a
# house: house (a wizard house by its answers file's name), heating ratio
# ("no load" without a heating load, "none" for a multi-unit building,
# "failed", "not built"), coldest zone against its set point, cooling
# ratio and findings; the exit status is the same.  The program takes the
# installation from the simulator's folder; RUVOVAR_ESPR_INSTALLATION
# names another; RUVOVAR_ESPR_CHECK_WORK names a folder that keeps the
# exported models, logs and reports for a look afterwards (default: a
# temporary folder).
set -uo pipefail
table=0
args=()
for a in "$@"; do
    if [ "$a" = --table ]; then table=1; else args+=("$a"); fi
done
set -- "${args[@]}"
if [ $# -lt 1 ]; then
    echo "usage: $0 BPS [BUILD [ANSWERS...]] [--table]" >&2
    exit 2
fi
# The paths given are taken from the current folder (BUILD from the
# repository's when not given), before the script moves to the repository.
root="$(readlink -f "$(dirname "$0")/..")"
bps="$(readlink -f "$1")"
res="$(dirname "$bps")/res"
build="$(readlink -f "${2:-$root/build-test}")"
shift $(( $# < 2 ? $# : 2 ))
answers=()
for a in "$@"; do answers+=("$(readlink -f "$a")"); done
cd "$root"
prog="$build/GUI/ruvovar"
data="$build/data"
install="${RUVOVAR_ESPR_INSTALLATION:-$(dirname "$(dirname "$bps")")}"
if [ ! -x "$bps" ] || [ ! -x "$res" ] || [ ! -x "$prog" ] || [ ! -d "$install/databases" ]; then
    echo "$0: needs the simulator $bps, its results tool $res, the program $prog and the installation $install" >&2
    exit 2
fi
if [ -n "${RUVOVAR_ESPR_CHECK_WORK:-}" ]; then
    work="$RUVOVAR_ESPR_CHECK_WORK"
    mkdir -p "$work"
else
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi

# The heated zone of a simulated model whose coldest hour is lowest against
# its heating set point: prints "ZONE COLDEST SETPOINT" (C), or nothing when
# the results cannot be read.  The zones are the configuration file's, in
# its order ("*zon N # reference for NAME"); each takes the control function
# the control file's "Function:Zone links" line gives it, and that
# function's lowest heating set point among the periods with heating
# capacity (the basic control's data "MaxHtgCap/MinHtgCap/MaxClCap/MinClCap/
# HtgStPt/..."); a zone without one (free floating) is not heated.  The
# coldest hours come from the results tool in text mode: at its results
# file prompt the file it was given, then "d" enquire about, "a" summary
# statistics, "b" temperatures, "a" dry bulb, and out of every menu; it
# prints a row a zone: name, maximum and its time, minimum and its time,
# mean and standard deviation.
coldest() {
    local cfgdir="$1" stem="$2" results ctl
    results="$(awk '$1 == "*sblr" { print $2; exit }' "$cfgdir/$stem.cfg" 2>/dev/null)"
    ctl="$(awk '$1 == "*ctl" { print $2; exit }' "$cfgdir/$stem.cfg" 2>/dev/null)"
    [ -n "$results" ] && [ -f "$cfgdir/$results" ] && [ -n "$ctl" ] && [ -f "$cfgdir/$ctl" ] || return 0
    (cd "$cfgdir" && printf '\nd\na\nb\na\n-\n-\n-\n-\n-\n-\n' |
        timeout 300 "$res" -file "$results" -mode text 2>/dev/null) |
    awk -v cfg="$cfgdir/$stem.cfg" -v ctl="$cfgdir/$ctl" '
        BEGIN {
            while ((getline l < cfg) > 0) {
                n = split(l, w)
                if (w[1] == "*zon" && w[3] == "#" && w[5] == "for") zone[w[2] + 0] = w[6]
            }
            while ((getline l < ctl) > 0) {
                n = split(l, w)
                if (l ~ /^\* Control Function/) f = w[n] + 0
                else if (l ~ /HtgStPt/ && w[1] + 0 > 0 && (!(f in set) || w[5] + 0 < set[f])) set[f] = w[5] + 0
                else if (l ~ /^# Function:Zone links/) links = 1
                else if (links == 1) { for (i = 1; i <= n; ++i) fn[i] = w[i] + 0; links = 2 }
            }
        }
        /Zone db temperature \(C\)$/ { table = 1 }
        table && NF == 7 && $3 ~ /@/ && $5 ~ /@/ { low[$1] = $4 }
        END {
            for (z in zone) {
                name = zone[z]; f = fn[z]
                if (!(f in set) || !(name in low)) continue
                d = low[name] - set[f]
                if (best == "" || d < worst) { worst = d; best = name " " low[name] " " set[f] }
            }
            if (best != "") print best
        }'
}

# The houses checked: the bundled ones, the wizard samples and the wizard
# houses of scripts/espr-houses (the answers files are listed in byte order
# of their names, the same in every locale), or those given.
houses=()
status=0
if [ ${#answers[@]} -eq 0 ]; then
    for h in Reference.hse TwoUnit.hse Reference.hdf ReferenceUpgraded.hdf Crawl1v.Hdf House1.Hdf OldBrick.Hdf \
             QuickUpgrade.hdf RptTest.Hdf; do
        [ -f "$data/$h" ] && houses+=("$data/$h")
    done
    LC_COLLATE=C
    answers=(data/wizard/*.txt scripts/espr-houses/*.txt)
else
    given=("${answers[@]}")
    answers=()
    for a in "${given[@]}"; do
        case "$a" in
            *.txt) answers+=("$a") ;;
            *) houses+=("$a") ;;
        esac
    done
fi

# The markdown table of --table, from the lines the check prints: one row a
# house, its cooling line's ratio in the row's cooling column (the program's
# messages under a house that failed are left to the plain run); a wizard
# house is named by its answers file without ".txt".
to_table() {
    awk -v wizard="$(for w in "${answers[@]}"; do basename "$w" .txt; done)" '
        function cell(from,   i, t) { t = ""; for (i = from; i <= NF; ++i) t = t (t == "" ? "" : " ") $i; return t }
        function add(f) { if (f != "") findings = findings (findings == "" ? "" : ", ") f }
        function flush() {
            if (name != "") printf "| %s | %s | %s | %s | %s |\n", name, heating, cold, cooling, findings
            name = ""
        }
        function named(n,   s) { s = n; sub(/\.(hdf|txt)$/, "", s); return (s in stem ? s : n) }
        BEGIN {
            n = split(wizard, w, "\n")
            for (i = 1; i <= n; ++i) stem[w[i]] = 1
            print "| house | heating | coldest/set (C) | cooling | findings |"
            print "|---|---|---|---|---|"
        }
        $1 == "house" && $2 == "ESP-r" && $3 == "(GJ)" { next }
        $1 == "cooling" && name != "" { cooling = $4; add(cell(5)); next }
        /^    / { next }
        $2 == "not" && $3 == "built" && NF == 3 { flush(); name = named($1); heating = "not built"; cold = cooling = findings = ""; next }
        NF >= 5 {
            flush()
            name = named($1); cooling = findings = ""
            heating = ($2 == "failed" ? "failed" : $3 == "none" ? "none" : $4 == "-" ? "no load" : $4)
            if ($5 == "-") { cold = "-"; add(cell(6)) } else { cold = $5 " " $6; add(cell(7)) }
        }
        END { flush() }'
}

# The check: one line a house (and its cooling line), status 1 when a house
# fails.
check_houses() {
mkdir -p "$work/wizard"
for w in "${answers[@]}"; do
    out="$work/wizard/$(basename "$w" .txt).hdf"
    if "$prog" --data "$data" --user-data "$work/user" --wizard "$w" --save "$out" >"$work/wizard/$(basename "$w" .txt).log" 2>&1; then
        houses+=("$out")
    else
        printf '%-22s %14s\n' "$(basename "$w")" "not built"
        status=1
    fi
done

installation=()
[ -n "${RUVOVAR_ESPR_INSTALLATION:-}" ] && installation=(--espr-installation "$install")
printf '%-22s %14s %14s %7s %-18s %s\n' house "ESP-r (GJ)" "monthly (GJ)" ratio "coldest/set (C)" findings
for h in "${houses[@]}"; do
    name="$(basename "$h")"
    stem="${name%.*}"
    log="$work/$stem.log"
    "$prog" --data "$data" --user-data "$work/user" "${installation[@]}" --export-model "$h" \
        --run --bps "$bps" >"$log" 2>&1
    # What the export left out, and what the simulator found wrong while it
    # read the model (its warnings and errors in the model's bps.out).
    out="$work/user/espr/user/$stem/cfg/bps.out"
    left="$(grep -c 'left out' "$log")"
    faults="$(grep -aciE 'error|allowable|out of range|EOF sensed|problem|failed in' "$out" 2>/dev/null)"
    findings=""
    [ "${left:-0}" -gt 0 ] && findings="left out: ${left}"
    [ "${faults:-0}" -gt 0 ] && findings="${findings:+$findings, }simulator faults: ${faults}"
    [ -n "$findings" ] && status=1
    summary="$work/user/espr/user/$stem/cfg/out.summary"
    espr="$(awk '$1 == "building/all_zones/supplied_energy/heating::AnnualTotal" { print $2 }' "$summary" 2>/dev/null)"
    "$prog" --data "$data" --user-data "$work/user" --language en --calculate "$h" \
        --report "$work/$stem.report" >/dev/null 2>&1
    monthly="$(awk '/^ *Auxiliary energy required/ { print $4 / 1000; exit }' "$work/$stem.report" 2>/dev/null)"
    if [ -z "$espr" ]; then
        printf '%-22s %14s %14s %7s %-18s %s\n' "$name" failed "${monthly:-failed}" - - "$findings"
        grep -m3 'ruvovar:' "$log" | sed 's/^/    /'
        status=1
        continue
    fi
    # The heated zone coldest against its set point; more than 3 C below
    # it fails the house, and so do results the results tool cannot read.
    read -r czone clow cset <<<"$(coldest "$work/user/espr/user/$stem/cfg" "$stem")"
    if [ -z "${czone:-}" ]; then
        cold="-"
        findings="${findings:+$findings, }zone temperatures not read"
        status=1
    else
        cold="$czone $clow/$cset"
        if awk -v t="$clow" -v s="$cset" 'BEGIN { exit !(t < s - 3) }'; then
            findings="${findings:+$findings, }$czone $(awk -v t="$clow" -v s="$cset" 'BEGIN { printf "%.1f", s - t }') C below its set point"
            status=1
        fi
    fi
    if [ -z "$monthly" ]; then
        # A multi-unit building's calculation gives the units' fuel use, not
        # one space-heating load: nothing to compare with.
        awk -v n="$name" -v e="$espr" -v c="$cold" -v f="$findings" \
            'BEGIN { printf "%-22s %14.1f %14s %7s %-18s %s\n", n, e, "none", "-", c, f }'
        continue
    fi
    # A ratio outside 0.75-1.25 fails the check; a house with no heating
    # load (Miami) has no ratio.
    awk -v n="$name" -v e="$espr" -v m="$monthly" -v c="$cold" -v f="$findings" 'BEGIN {
        r = (m > 0 ? sprintf("%7.2f", e / m) : sprintf("%7s", "-"))
        printf "%-22s %14.1f %14.1f %s %-18s %s\n", n, e, m, r, c, f }'
    awk -v e="$espr" -v m="$monthly" 'BEGIN { exit !(m > 0 && (e / m < 0.75 || e / m > 1.25)) }' && status=1
    # A house that cools: the sensible cooling ESP-r took from the zones
    # beside the sensible load the monthly method's air conditioner removed
    # over the year (in GJ); outside 0.5-2 fails.  The report names the
    # cooling system ("cooling elec. with fans"); the load is the "Year" row
    # of the full report's cooling table ("Sensible load (MJ)"), the
    # season's own sensible share: the design load's share and the seasonal
    # COP (which counts the crankcase heater all year) are not that.
    cooled="" unread=""
    if grep -q 'cooling elec\. with fans' "$work/$stem.report" 2>/dev/null; then
        rm -f "$work/user/Reports/"*-full.htm
        "$prog" --data "$data" --user-data "$work/user" --language en --report full --units metric \
            --report-of "$h" >/dev/null 2>&1
        cooled="$(cat "$work/user/Reports/"*-full.htm 2>/dev/null | awk '/<th>Sensible load \(MJ\)<\/th>/ {
                if (match($0, /<td>Year<\/td><td[^>]*>[-0-9.]+</)) {
                    v = substr($0, RSTART, RLENGTH); sub(/^.*>/, "", v); sub(/<$/, "", v)
                    print v / 1000; exit } }')"
        if [ -z "$cooled" ]; then
            unread="monthly cooling not read"
            cooled=0
        fi
    fi
    if [ -n "$cooled" ]; then
        ecool="$(awk '$1 == "building/all_zones/supplied_energy/cooling::AnnualTotal" { v = $2; print (v < 0 ? -v : v) }' \
            "$summary" 2>/dev/null)"
        # The ratio is judged as printed (to the hundredth), and a ratio
        # outside the band says so on its line.
        ratio="$(awk -v e="${ecool:-0}" -v m="$cooled" 'BEGIN { printf "%.2f", (m > 0 ? e / m : 0) }')"
        outside="$unread"
        if [ -n "$unread" ]; then
            status=1
        elif awk -v r="$ratio" 'BEGIN { exit !(r < 0.5 || r > 2) }'; then
            outside="cooling ratio outside 0.5-2"
            status=1
        fi
        awk -v n="  cooling" -v e="${ecool:-0}" -v m="$cooled" -v r="$ratio" -v f="$outside" 'BEGIN {
            printf "%-22s %14.1f %14.1f %7s %-18s %s\n", n, e, m, r, "", f }'
    fi
done
return $status
}

if [ "$table" = 1 ]; then
    check_houses | to_table
    exit "${PIPESTATUS[0]}"
fi
check_houses
