#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for the given number of seconds, starting from
# its checked-in seed corpus (fuzz/corpus/<target>).  New inputs found go to
# build-fuzz/corpus/<target>; a failing input is kept in build-fuzz/findings
# and the script ends with a non-zero status.
#   scripts/fuzz.sh [SECONDS] [TARGET ...]      (default 60 s, every target)
# With 0 seconds each target only runs its seed corpus once (what CI does).
# FUZZ_BUILD names the build folder (default build-fuzz); the test script
# passes its own, which a run over the seeds alone takes with its options
# (no debug information there), so nothing is built twice.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(house_file weather_directory station_file user_weather config language resource_file parameter_file
           economics fuel_library fuel_cost structure_library house_objects wizard_answers import
           code_library weather_library fuel_cost_library report_text_library export_files house_document meter_file
           resource_sources)
fi
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed: run scripts/setup.sh" >&2
  exit 1
fi
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# -O1 with line tables: quick to build, fast enough to fuzz, readable traces.
build=${FUZZ_BUILD:-build-fuzz}
# Fuzzing follows the libraries' coverage, so a timed run has them
# instrumented; a run over the seed corpus takes the build as it is (the
# test script's build leaves the instrumentation out).
coverage=()
if ((seconds > 0)); then coverage=(-DRUVOVAR_FUZZ_COVERAGE=ON); fi
if ((seconds == 0)) && [ -n "${FUZZ_BUILD:-}" ] && [ -f "$build/CMakeCache.txt" ]; then
  # The seeds alone in a build made already (the test command's): its
  # options stand, so that nothing of it is compiled again.
  :
else
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DRUVOVAR_FUZZ=ON "${coverage[@]}" >/dev/null
fi
cmake --build "$build" --target fuzz_targets -j "${FUZZ_JOBS:-$(nproc)}"
mkdir -p build-fuzz/findings
status=0
for t in "${targets[@]}"; do
  bin=$build/fuzz/fuzz_$t
  work=build-fuzz/corpus/$t
  mkdir -p "$work"
  if ((seconds == 0)); then
    printf '== %s: seed corpus\n' "$t"
    # Every seed once; the checked-in corpus is not changed.
    if ! "$bin" -runs=0 -artifact_prefix="build-fuzz/findings/$t-" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1; then
      tail -n 40 "build-fuzz/$t.log"
      status=1
    fi
  else
    printf '== %s: %s s\n' "$t" "$seconds"
    if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$t-" "$work" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1; then
      tail -n 40 "build-fuzz/$t.log"
      status=1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)|cov: ' "build-fuzz/$t.log" | tail -n 3 || true
  fi
done
exit $status
