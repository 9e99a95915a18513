#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/) and runs them.
# Extra arguments go to the benchmark programs (e.g. --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target bench_calc ruvovar_data
./build-bench/bench/bench_calc "$@"
