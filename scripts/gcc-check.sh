#!/usr/bin/env bash
# Compiles every source file of the tree once with GCC, syntax only: the
# sanitizer build (clang) gives most files a precompiled header of the
# standard library, which can hide an include a file forgets; GCC reads
# each file with its own includes alone, as a plain build does.  The
# commands are those of a GCC configuration of the tree (nothing is built).
#
#   scripts/gcc-check.sh [BUILD]     (default build-gcc-check)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-gcc-check}"
CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
list="$build/syntax-commands.txt"
python3 - "$build/compile_commands.json" "$list" <<'PY'
import json, shlex, sys
entries = json.load(open(sys.argv[1]))
with open(sys.argv[2], "w") as out:
    for e in entries:
        args = shlex.split(e["command"])
        kept, skip = [], False
        for a in args:
            if skip:
                skip = False
                continue
            if a == "-o":
                skip = True
                continue
            if a == "-c":
                continue
            kept.append(a)
        kept.append("-fsyntax-only")
        out.write("cd " + shlex.quote(e["directory"]) + " && " + " ".join(shlex.quote(a) for a in kept) + "\n")
PY
n=$(wc -l <"$list")
log="$build/syntax-errors.txt"
: >"$log"
# A file that does not compile has its messages kept in the log.
failed=0
tr '\n' '\0' <"$list" | xargs -0 -P "$(nproc)" -I{} bash -c \
    'out=$( ({}) 2>&1) || { printf "%s\n" "$out" >>"$0"; exit 1; }' "$log" || failed=1
if [ "$failed" -ne 0 ]; then
    grep -B2 -A8 "error:" "$log" | head -80 >&2
    echo "gcc-check: some of the $n files do not compile with GCC (all messages: $log)" >&2
    exit 1
fi
echo "gcc-check: all $n files compile with GCC"
