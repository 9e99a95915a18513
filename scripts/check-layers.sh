#!/usr/bin/env bash
# Fails when a file of the main program (GUI/) includes a header of an area
# that does not stand below its own in the layer order of GUI/README.md.
#
#   bash scripts/check-layers.sh [ROOT]      # default: this source tree
#   bash scripts/check-layers.sh --self-test # shows that it catches one
#
# An area may include its own headers and those of any area on an earlier
# line below; the areas of one line stand side by side and include none of
# each other.  An include names its area by its first folder ("app/...",
# "records/..."); an include without a folder, or of a folder that is no
# area of GUI/ (the core's "qor/", "docview/", the standard library), is
# not the check's business.  The files at the top of GUI/ (the command
# line's main) stand above every area.
set -euo pipefail

# The layers from the bottom, as GUI/README.md lists them: the area's
# folder, then ":" and the first folder of its include lines when it is
# another one.
layers=(
  "model Zezideda:zezideda plothost"
  "records"
  "bridge controls"
  "doc"
  "reports"
  "espr editors libraries upgrades"
  "app"
  "qt:qthost cli"
  "."
)

check() {
  local root=$1 table="" level=0 entry area prefix
  [ -d "$root/GUI" ] || { echo "check-layers: no GUI folder in $root" >&2; return 2; }
  for line in "${layers[@]}"; do
    for entry in $line; do
      area=${entry%%:*}
      prefix=${entry#*:}
      table+="$area $prefix $level"$'\n'
    done
    level=$((level + 1))
  done
  # One pass of grep over every include line of GUI/, one of awk over them.
  (cd "$root" && grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
      '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">/]+/' GUI || true) |
    awk -v table="$table" '
      BEGIN {
        n = split(table, rows, "\n")
        for (i = 1; i <= n; ++i) {
          if (split(rows[i], f, " ") < 3) continue
          level_of_area[f[1]] = f[3]; area_of_prefix[f[2]] = f[1]; level_of_prefix[f[2]] = f[3]
        }
        bad = 0
      }
      {
        # GUI/<area>/...:<line>:#include "<prefix>/..."
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        lineno = rest; sub(/:.*/, "", lineno)
        text = substr(rest, length(lineno) + 2)
        split(file, parts, "/")
        from = (length(parts) > 2) ? parts[2] : "."
        if (!(from in level_of_area)) {
          printf "%s:%s: the folder GUI/%s has no place in the layer order\n", file, lineno, from
          bad = 1; next
        }
        header = text; sub(/^[^<"]*[<"]/, "", header); sub(/[">].*/, "", header)
        prefix = header; sub(/\/.*/, "", prefix)
        if (!(prefix in area_of_prefix)) next
        to = area_of_prefix[prefix]
        if (to == from) next
        if (level_of_prefix[prefix] < level_of_area[from]) next
        how = (level_of_prefix[prefix] == level_of_area[from]) ? "beside" : "above"
        printf "%s:%s: %s includes %s of %s, which stands %s it\n", file, lineno, from, header, to, how
        bad = 1
      }
      END { exit bad }'
}

self_test() {
  local tmp status=0
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/check-layers.XXXXXX")
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp/GUI/doc/src" "$tmp/GUI/app/src" "$tmp/GUI/reports/src" "$tmp/GUI/espr/src"
  printf '#include "records/code_doc.h"\n#include "doc/house_doc.h"\n#include <vector>\n' >"$tmp/GUI/doc/src/a.cpp"
  printf '#include "doc/house_doc.h"\n#  include <controls/services.h>\n' >"$tmp/GUI/app/src/b.cpp"
  printf '#include "reports/report_base.h"\n' >"$tmp/GUI/espr/src/c.cpp"
  if ! check "$tmp" >/dev/null; then echo "check-layers: self-test: a sound tree was refused" >&2; status=1; fi
  # A lower area including a higher one, two areas side by side, a folder
  # with no place in the order: each one is caught.
  local cases=(
    'GUI/doc/src/d.cpp|#include "app/ruvovar_app.h"'
    'GUI/cli/e.cpp|#  include <qthost/desktop.h>'
    'GUI/reports/src/f.cpp|#include "espr/esp_model.h"'
    'GUI/editors/src/g.cpp|#include "libraries/code_selector.h"'
    'GUI/newarea/h.cpp|#include "model/units.h"'
  )
  local c file out
  for c in "${cases[@]}"; do
    file=$tmp/${c%%|*}
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "${c#*|}" >"$file"
    if out=$(check "$tmp"); then
      echo "check-layers: self-test: not caught: ${c#*|} in ${c%%|*}" >&2; status=1
    elif ! grep -q "^${c%%|*}:1: " <<<"$out"; then
      echo "check-layers: self-test: caught, but not at ${c%%|*}:1: $out" >&2; status=1
    fi
    rm -f "$file"
  done
  [ $status -eq 0 ] && echo "check-layers: self-test passed"
  return $status
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit
fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if ! check "$root"; then
  echo "check-layers: an include of GUI/ runs against the layer order (GUI/README.md)" >&2
  exit 1
fi
echo "check-layers: every include of GUI/ follows the layer order"
