#!/usr/bin/env bash
# Build everything and run every test: the full suite in a checked
# (bounds-checked, optimised) build, then the file readers and parsers again
# under the address and undefined-behaviour sanitizers, then every fuzz
# target over its seed corpus (clang, libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
stage() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }
t0=$(date +%s)
stage setup; bash scripts/setup.sh
jobs=$(nproc)
stage "configure and build"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVOVAR_BOUNDS=ON >/dev/null
cmake --build build-test -j "$jobs"
stage "tests"
ctest --test-dir build-test -j "$jobs" --output-on-failure
stage "sanitizer build (readers and parsers)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRUVOVAR_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs" --target sanitize_tests
stage "sanitizer tests"
ctest --test-dir build-asan -j "$jobs" -L sanitize --output-on-failure
stage "fuzz targets over their seed corpus"
FUZZ_JOBS=$jobs bash scripts/fuzz.sh 0
stage "done in $(( $(date +%s) - t0 )) s"
