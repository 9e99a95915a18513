#!/usr/bin/env bash
# Compares the ESP-r export with the program's own monthly method, house by
# house: every bundled house and wizard sample is exported (with the ESP-r
# installation that BPS belongs to, so the databases and weather files are
# copied in), simulated by BPS through `ruvovar --export-model --run`, and
# calculated by `ruvovar --calculate`.  Prints one line per house: the
# annual heating ESP-r supplied to the zones, the monthly method's annual
# space-heating load (the heat its heating system must supply, before the
# system's efficiency: "Auxiliary energy required" of the house report), in
# GJ, and their ratio; a house that does not export or simulate says so (a
# multi-unit building has no single space-heating load: "none").
#
#   scripts/espr-check.sh BPS [BUILD]
#
# BPS: an installed ESP-r simulator (<installation>/bin/bps).  BUILD: the
# build folder holding GUI/ruvovar and data/ (default build-test).
# RUVOVAR_ESPR_INSTALLATION overrides the installation folder;
# RUVOVAR_ESPR_CHECK_WORK names a folder that keeps the exported models,
# logs and reports for a look afterwards (default: a temporary folder).
set -uo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 BPS [BUILD]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
bps="$(readlink -f "$1")"
build="${2:-build-test}"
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
for h in Reference.hse TwoUnit.hse Reference.hdf ReferenceUpgraded.hdf Crawl1v.Hdf House1.Hdf OldBrick.Hdf \
         QuickUpgrade.hdf RptTest.Hdf; do
    [ -f "$data/$h" ] && houses+=("$data/$h")
done
for w in data/wizard/*.txt; do
    out="$work/wizard/$(basename "$w" .txt).hdf"
    mkdir -p "$work/wizard"
    "$prog" --data "$data" --user-data "$work/user" --wizard "$w" --save "$out" >/dev/null 2>&1 && houses+=("$out")
done

printf '%-22s %14s %14s %7s\n' house "ESP-r (GJ)" "monthly (GJ)" ratio
status=0
for h in "${houses[@]}"; do
    name="$(basename "$h")"
    stem="${name%.*}"
    log="$work/$stem.log"
    "$prog" --data "$data" --user-data "$work/user" --espr-installation "$install" --export-model "$h" \
        --run --bps "$bps" >"$log" 2>&1
    summary="$work/user/espr/user/$stem/cfg/out.summary"
    espr="$(awk '$1 == "building/all_zones/supplied_energy/heating::AnnualTotal" { print $2 }' "$summary" 2>/dev/null)"
    "$prog" --data "$data" --user-data "$work/user" --language en --calculate "$h" \
        --report "$work/$stem.report" >/dev/null 2>&1
    monthly="$(awk '/^ *Auxiliary energy required/ { print $4 / 1000; exit }' "$work/$stem.report" 2>/dev/null)"
    if [ -z "$espr" ]; then
        printf '%-22s %14s %14s %7s\n' "$name" failed "${monthly:-failed}" -
        grep -m3 'ruvovar:' "$log" | sed 's/^/    /'
        status=1
        continue
    fi
    if [ -z "$monthly" ]; then
        # A multi-unit building's calculation gives the units' fuel use, not
        # one space-heating load: nothing to compare with.
        awk -v n="$name" -v e="$espr" 'BEGIN { printf "%-22s %14.1f %14s %7s\n", n, e, "none", "-" }'
        continue
    fi
    awk -v n="$name" -v e="$espr" -v m="$monthly" 'BEGIN {
        printf "%-22s %14.1f %14.1f %7.2f\n", n, e, m, (m > 0 ? e / m : 0) }'
done
exit $status
