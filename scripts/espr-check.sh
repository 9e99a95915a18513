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
# zones beside the monthly method's (cooling electricity x COP x sensible
# share), failing outside 0.5-2.
#
#   scripts/espr-check.sh BPS [BUILD [ANSWERS...]]
#
# BPS: an installed ESP-r simulator (<installation>/bin/bps).  BUILD: the
# build folder holding GUI/ruvovar and data/ (default build-test).
# ANSWERS: wizard answers files (data/README.md, "Wizard answers"); with
# them only the houses the wizard builds from them are checked, else the
# bundled houses and wizard samples.  The program takes the installation
# from the simulator's folder; RUVOVAR_ESPR_INSTALLATION names another;
# RUVOVAR_ESPR_CHECK_WORK names a folder that keeps the exported models,
# logs and reports for a look afterwards (default: a temporary folder).
set -uo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 BPS [BUILD [ANSWERS...]]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
bps="$(readlink -f "$1")"
build="${2:-build-test}"
shift $(( $# < 2 ? $# : 2 ))
answers=()
for a in "$@"; do answers+=("$(readlink -f "$a")"); done
prog="$build/GUI/ruvovar"
data="$build/data"
install="${RUVOVAR_ESPR_INSTALLATION:-$(dirname "$(dirname "$bps")")}"
if [ ! -x "$bps" ] || [ ! -x "$prog" ] || [ ! -d "$install/databases" ]; then
    echo "$0: needs the simulator $bps, the program $prog and the installation $install" >&2
    exit 2
fi
if [ -n "${RUVOVAR_ESPR_CHECK_WORK:-}" ]; then
    work="$RUVOVAR_ESPR_CHECK_WORK"
    mkdir -p "$work"
else
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi

houses=()
status=0
if [ ${#answers[@]} -eq 0 ]; then
    for h in Reference.hse TwoUnit.hse Reference.hdf ReferenceUpgraded.hdf Crawl1v.Hdf House1.Hdf OldBrick.Hdf \
             QuickUpgrade.hdf RptTest.Hdf; do
        [ -f "$data/$h" ] && houses+=("$data/$h")
    done
    answers=(data/wizard/*.txt)
fi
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
printf '%-22s %14s %14s %7s %s\n' house "ESP-r (GJ)" "monthly (GJ)" ratio findings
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
    faults="$(grep -aciE 'error|allowable|out of range|EOF sensed|problem' "$out" 2>/dev/null)"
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
        printf '%-22s %14s %14s %7s %s\n' "$name" failed "${monthly:-failed}" - "$findings"
        grep -m3 'ruvovar:' "$log" | sed 's/^/    /'
        status=1
        continue
    fi
    if [ -z "$monthly" ]; then
        # A multi-unit building's calculation gives the units' fuel use, not
        # one space-heating load: nothing to compare with.
        awk -v n="$name" -v e="$espr" -v f="$findings" 'BEGIN { printf "%-22s %14.1f %14s %7s %s\n", n, e, "none", "-", f }'
        continue
    fi
    awk -v n="$name" -v e="$espr" -v m="$monthly" -v f="$findings" 'BEGIN {
        printf "%-22s %14.1f %14.1f %7.2f %s\n", n, e, m, (m > 0 ? e / m : 0), f }'
    # A ratio outside 0.75-1.25 fails the check.
    awk -v e="$espr" -v m="$monthly" 'BEGIN { r = (m > 0 ? e / m : 0); exit !(r < 0.75 || r > 1.25) }' && status=1
    # A house that cools: the sensible cooling ESP-r took from the zones
    # beside the monthly method's (its cooling electricity times its COP
    # times the load's sensible share, in GJ); outside 0.5-2 fails.
    cooled="$(awk '/cooling electricity/ { for (i = 1; i <= NF; ++i) { if ($i == "share" && $(i + 1) == "of") s = $(i + 5); \
        if ($i == "electricity") e = $(i + 1); if ($i == "COP") c = $(i + 1) } } \
        END { if (e > 0) print e * c * s * 0.0036 }' "$work/$stem.report" 2>/dev/null)"
    if [ -n "$cooled" ]; then
        ecool="$(awk '$1 == "building/all_zones/supplied_energy/cooling::AnnualTotal" { v = $2; print (v < 0 ? -v : v) }' \
            "$summary" 2>/dev/null)"
        awk -v n="  cooling" -v e="${ecool:-0}" -v m="$cooled" 'BEGIN {
            printf "%-22s %14.1f %14.1f %7.2f\n", n, e, m, (m > 0 ? e / m : 0) }'
        awk -v e="${ecool:-0}" -v m="$cooled" 'BEGIN { r = (m > 0 ? e / m : 0); exit !(r < 0.5 || r > 2) }' && status=1
    fi
done
exit $status
