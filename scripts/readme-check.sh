#!/usr/bin/env bash
# Runs the example commands of README.md as a reader types them, against a
# build, and fails when one does not exit with 0.
#
#   bash scripts/readme-check.sh [BUILD]      # default: build (scripts/main.sh's)
#
# The examples are the lines "$ COMMAND" of the README's indented blocks.
# Each block is typed into one shell of its own (a "cd" holds for the
# block's later lines), the blocks one after the other in the README's
# order, all from the source folder with one home folder (so one data
# folder of the user, ~/.local/share/ruvovar), without a display (no
# DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: a desktop example says how
# it runs without one).  Run as root, the examples run as another user
# (nobody, through setpriv), as a user who did not build the programs
# would run them, when that user can reach the clone (else as root).  "build/" at the start of a word is the build folder given.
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
count=$(cat "$work"/*.cmds 2>/dev/null | wc -l)
((count > 0)) || { echo "readme-check: README.md shows no example commands" >&2; exit 1; }
blocks=$(ls "$work"/*.cmds | wc -l)

home=$work/home
mkdir -p "$home"
as=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "readme-check: setpriv (util-linux) is needed to run as another user" >&2; exit 1; }
  chmod 0755 "$work"
  chown -R 65534:65534 "$home"
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The build's program knows its program folder by its full name: a
  # clone in a folder only root may enter (root's home, mode 0700) cannot
  # be run by another user, so the examples then run as root, saying why.
  # (By their full names: a name relative to the current folder is
  # reached without entering the folders above it.)
  built=$(cd "$build" && pwd)
  if "${as[@]}" test -x "$built/GUI/ruvovar" -a -r "$built/data/EQORNDX8.DAT" -a -r "$PWD/README.md"; then
    echo "readme-check: running as user 65534 (nobody)"
  else
    echo "readme-check: user nobody cannot reach $PWD (a folder above it is private): running as root"
    as=()
  fi
else
  echo "readme-check: running as $(id -un) (run as root to run as another user)"
fi

# One script per block: each line as typed, then whether it ended well.
failed=0
for ((k = 1; k <= blocks; ++k)); do
  script=$work/$k.sh log=$work/$k.log
  # A line's output goes to the log; a line that fails shows it and ends
  # the block (as a reader would stop there).
  {
    while IFS= read -r line; do
      cmd=$(printf '%s\n' "$line" | sed -E "s#(^|[ =,(])build/#\\1$build/#g")
      printf '{\n%s\n} >"$1" 2>&1\n' "$cmd"
      printf 'if [ $? -ne 0 ]; then echo %q; sed "s/^/    /" "$1" | tail -20; exit 1; fi\n' "FAILED: $line"
      printf 'echo %q\n' "ok: $line"
    done <"$work/$k.cmds"
  } >"$script"
  touch "$log" && chmod 0666 "$log"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR \
    HOME="$home" timeout 900 "${as[@]}" bash "$script" "$log" || failed=1
done
if ((failed)); then
  echo "readme-check: an example of README.md failed (of $count)" >&2
  exit 1
fi
echo "readme-check: all $count examples of README.md ran with exit status 0"
