#!/usr/bin/env bash
# Writes every HTML report the program has for the bundled reference house
# and its upgraded copy, in English and French, and renders each with
# scripts/render-report.sh to a PNG a person can look at:
#   scripts/render-reports.sh [BUILD] [OUT]
# BUILD is the build folder (default build-test), OUT the folder of the
# pictures (default reports-png/).  The reports themselves are written into
# OUT/data, the user data folder of these runs.  Later report issues add
# their reports to the list below.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-test}
out=${2:-reports-png}
program=$build/GUI/ruvovar
data=$build/data
if [ ! -x "$program" ]; then
  echo "$0: no program $program (build first)" >&2
  exit 1
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
user=$out/data
rm -rf "$user"
base=$data/Reference.hdf
upgraded=$data/ReferenceUpgraded.hdf
# name | arguments
reports=(
  "full|--report full"
  "full-imperial|--report full --units imperial"
  "upgrade|--report upgrade --report-of $base --upgraded $upgraded"
  "shares|--report shares --report-of $base --upgraded $upgraded"
  "rating|--report rating --report-of $base"
  "rating-upgrade|--report rating-upgrade --report-of $base --upgraded $upgraded"
  "fuel-cost|--report fuel-cost"
  "weather|--report weather --report-of 13"
  "basic|--report basic"
  "economics|--report economics"
  "comparison|--report comparison --report-of $base,$upgraded"
  "label|--report label --report-of $base"
  "label-full|--report label-full --report-of $base"
  "rating-new|--report rating-new --report-of $base"
  "label-new|--report label-new --report-of $base"
  "rating-murb|--report rating-murb"
  "rating-upgrade-murb|--report rating-upgrade-murb"
)
for lang in en fr; do
  for entry in "${reports[@]}"; do
    name=${entry%%|*}
    args=${entry#*|}
    # shellcheck disable=SC2086
    page=$("$program" --data "$data" --user-data "$user" --language "$lang" $args)
    # Each report keeps its own copy of the page and its charts, since the
    # next run writes the same names again.
    keep=$user/$name.$lang
    mkdir -p "$keep"
    cp "$(dirname "$page")"/*.htm "$keep"/ 2>/dev/null || true
    cp "$(dirname "$page")"/*.jpg "$keep"/ 2>/dev/null || true
    sed -i "s#$(dirname "$page")/#$keep/#g" "$keep/$(basename "$page")"
    bash "$here/render-report.sh" "$keep/$(basename "$page")" "$out/$name.$lang.png" 1100 >/dev/null
    echo "$out/$name.$lang.png"
  done
done
