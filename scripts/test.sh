#!/usr/bin/env bash
# Builds everything once with clang under the address and undefined-behaviour
# sanitizers (array indices checked, -O1, the fuzz targets linked with
# libFuzzer; the libraries without its coverage instrumentation, which only
# fuzzing needs; without debug information, a seventh of the build's time,
# so that a sanitizer's report names the functions of its stack but not
# their lines), compiles every file once more with GCC (syntax only, so that
# a plain build with either compiler works), runs every test in the clang
# build, then runs every fuzz target over its seed corpus from the same
# build; the README's example commands run against that build too.
#
# The GCC check runs beside the build and the tests at the lowest priority:
# it takes the cores while they would wait (the tests' traced runs, the
# runs that wait on other processes) and gives them up to the rest; what is
# left of it is waited for at the end.
#
# The build and the fuzz targets' runs take CMAKE_BUILD_PARALLEL_LEVEL jobs
# at once, the tests CTEST_PARALLEL_LEVEL, when they are set (every core
# otherwise): CMAKE_BUILD_PARALLEL_LEVEL=4 CTEST_PARALLEL_LEVEL=8 bash
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
stage() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }
t0=$(date +%s)
stage setup; bash scripts/setup.sh
jobs=$(nproc)
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
test_jobs=${CTEST_PARALLEL_LEVEL:-$jobs}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
stage "every file compiled with GCC (syntax only), beside what follows"
mkdir -p build-gcc-check
rm -f build-gcc-check/check.status
gcc_log=build-gcc-check/check.log
gcc_start=$(date +%s)
# In a process group of its own, so that a failure of the rest stops it
# (not a session of its own: the kernel would share the cores out evenly
# between sessions, whatever their priority).
set -m
nice -n 19 bash -c 'bash scripts/gcc-check.sh build-gcc-check; echo $? >build-gcc-check/check.status' \
  >"$gcc_log" 2>&1 &
gcc_check=$!
set +m
trap 'kill -- -$gcc_check 2>/dev/null || kill $gcc_check 2>/dev/null || true' EXIT
stage "configure and build"
CXX=clang++ cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1" -DRUVOVAR_FUZZ=ON -DRUVOVAR_FUZZ_COVERAGE=OFF >/dev/null
cmake --build build-test -j "$build_jobs"
stage "tests (address and undefined-behaviour sanitizers)"
ctest --test-dir build-test -j "$test_jobs" --output-on-failure
stage "the README's examples"
bash scripts/readme-check.sh build-test
stage "fuzz targets over their seed corpus"
FUZZ_BUILD=build-test FUZZ_JOBS=$build_jobs bash scripts/fuzz.sh 0
stage "the rest of the GCC check"
wait "$gcc_check" || true
trap - EXIT
cat "$gcc_log"
echo "(the GCC check took $(( $(stat -c %Y build-gcc-check/check.status) - gcc_start )) s beside the rest)"
[ "$(cat build-gcc-check/check.status)" = 0 ]
stage "done in $(( $(date +%s) - t0 )) s"
