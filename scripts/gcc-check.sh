#!/usr/bin/env bash
# Compiles every source file of the tree once with GCC, syntax only: the
# sanitizer build (clang) gives most files a precompiled header of the
# standard library, which can hide an include a file forgets; GCC reads
# each file with its own includes alone, as a plain build does.  The
# commands are those of a GCC configuration of the tree without the build's
# precompiled headers (nothing is built); a file compiled by several targets
# with the same command is read once.
#
# The common headers every file includes first (platform's rt/std_common.h,
# the standard library's common headers; the tests' tests/common/
# test_common.h with the test framework, and qt_test_common.h with Qt's for
# the desktop tests) are most of GCC's time in a file: each is
# precompiled once for each set of options, and GCC takes it for a
# file whose first line of code includes exactly that header (anywhere else,
# or with options it was not made for, GCC reads the header itself), so
# each file still compiles with its own includes and nothing more.
#
#   scripts/gcc-check.sh [BUILD]     (default build-gcc-check)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-gcc-check}"
CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
list="$build/syntax-commands.txt"
pch="$build/framework-pch"
python3 - "$build/compile_commands.json" "$list" "$pch" <<'PY'
import json, os, shlex, subprocess, sys
entries = json.load(open(sys.argv[1]))
pch = os.path.abspath(sys.argv[3])
frameworks = ("gtest/gtest.h", "gmock/gmock.h", "rt/std_common.h", "test_common.h", "qt_test_common.h")
made = {}  # a header and the options it was precompiled with: its folder

def first_include(path):
    # The header of the file's first include line.
    try:
        with open(path, errors="replace") as f:
            for text in f:
                if text.startswith("#include"):
                    return text.split(None, 1)[1].strip() if " " in text else ""
    except OSError:
        pass
    return ""

def framework_folder(args, header):
    # The options that decide whether GCC takes a precompiled header: the
    # language and code options and the macros (the file's own macros
    # beyond the framework's are not in the header and do not matter).
    opts = [a for a in args[1:] if a.startswith(("-std=", "-O", "-f", "-m")) or
            a.startswith("-D") and (a[2:].split("=")[0] in ("NDEBUG", "GTEST_HAS_PTHREAD") or
                                    a.startswith("-DQT_"))]
    # Where the header and what it includes are found: the platform's and
    # the tests' common folders and Qt's, the same for every file of these
    # options.
    dirs, at = [], 1
    while at < len(args):
        a = args[at]
        if a in ("-I", "-isystem", "-iquote") and at + 1 < len(args):
            dirs += [a, args[at + 1]]
            at += 1
        elif a.startswith(("-I", "-isystem", "-iquote")):
            dirs.append(a)
        at += 1
    key = header + " " + " ".join(opts)
    if key not in made:
        folder = os.path.join(pch, str(len(made)))
        # The header made from a line that includes it, wherever it is
        # installed.
        gch = os.path.join(folder, header + ".gch")
        line = os.path.join(pch, header.replace("/", "-"))
        os.makedirs(os.path.dirname(gch), exist_ok=True)
        with open(line, "w") as f:
            f.write("#include <%s>\n" % header)
        subprocess.run([args[0], *opts, *dirs, "-x", "c++-header", "-o", gch, line], check=True)
        # Where GCC does not take it (a later include), it reads the header
        # beside it, which passes on to the installed one.
        with open(os.path.join(folder, header), "w") as f:
            f.write("#include_next <%s>\n" % header)
        made[key] = folder
    return made[key]

seen = set()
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
        # GCC's collector reclaims memory every few megabytes, about a tenth
        # of a syntax check's time; a file takes a few hundred megabytes at
        # most, so it is left to grow to a gigabyte first.
        kept += ["-fsyntax-only", "--param=ggc-min-expand=100", "--param=ggc-min-heapsize=1048576"]
        line = "cd " + shlex.quote(e["directory"]) + " && " + " ".join(shlex.quote(a) for a in kept)
        if line in seen:
            continue
        seen.add(line)
        header = first_include(e["file"]).strip('<>"')
        if header in frameworks:
            kept.insert(1, "-I" + framework_folder(args, header))
            line = "cd " + shlex.quote(e["directory"]) + " && " + " ".join(shlex.quote(a) for a in kept)
        out.write(line + "\n")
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
