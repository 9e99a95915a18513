#!/usr/bin/env bash
# Runs every example command of README.md against a build and fails when one
# does not exit with 0.
#
#   bash scripts/readme-check.sh [BUILD]      # default: build (scripts/main.sh's)
#
# The examples are the lines "$ COMMAND" of the README's indented blocks.
# The commands of one block run in turn (a later one may read what an
# earlier one wrote); the blocks run side by side.  Each block runs from the
# source folder with a home folder of its own (so "~/" and the default data
# folder of the user are temporary), the desktop program on Qt's offscreen
# platform; "build/" at the start of a word is the build folder given.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/GUI/ruvovar" ] || { echo "readme-check: no $build/GUI/ruvovar (build it first)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/readme-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The examples, block by block: block N's commands go to $work/N.cmds.
awk -v dir="$work" '
  /^    \$ / { if (!open) { ++n; open = 1 } sub(/^    \$ /, ""); print > (dir "/" n ".cmds"); next }
  /^    / || /^$/ { next }
  { open = 0 }
' README.md
blocks=("$work"/*.cmds)
[ -e "${blocks[0]}" ] || { echo "readme-check: README.md shows no example commands" >&2; exit 1; }

run_block() {
  local cmds=$1 home=${1%.cmds}.home log=${1%.cmds}.log line cmd
  mkdir -p "$home"
  while IFS= read -r line; do
    cmd=$(printf '%s\n' "$line" | sed -E "s#(^|[ =,])build/#\\1$build/#g")
    if ! env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
         timeout 120 bash -c "$cmd" >"$log" 2>&1; then
      printf 'FAILED: %s\n' "$line"
      sed 's/^/    /' "$log" | tail -20
      return 1
    fi
    printf 'ok: %s\n' "$line"
  done <"$cmds"
}

jobs=${READMECHECK_JOBS:-$(nproc)}
for b in "${blocks[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  run_block "$b" >"${b%.cmds}.out" 2>&1 &
done
wait
for ((k = 1; k <= ${#blocks[@]}; ++k)); do cat "$work/$k.out"; done
count=$(cat "$work"/*.cmds | wc -l)
if grep -q '^FAILED: ' "$work"/*.out; then
  echo "readme-check: an example of README.md failed (of $count)" >&2
  exit 1
fi
echo "readme-check: all $count examples of README.md ran with exit status 0"
