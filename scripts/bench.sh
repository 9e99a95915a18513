#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/) and runs them: the
# calculation's, then the desktop commands' beside the command line's.
# Extra arguments go to the benchmark programs (e.g. --benchmark_filter=...).
# Then the start-up figure: `ruvovar --stations` as a whole process against
# /bin/true, run alternately (RUVOVAR_BENCH_STARTS runs of each, default 200),
# and the page faults of each (a count that does not depend on the load).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target bench_calc bench_desktop ruvovar ruvovar_data house_reference_hse
# Debian's benchmark library is built without NDEBUG: its programs warn
# "Library was built as DEBUG" about the library, not about these release
# builds; that line is left out.
without_debug_note() { "$@" 2> >(sed '/Library was built as DEBUG/d' >&2); }
without_debug_note ./build-bench/bench/bench_calc "$@"
without_debug_note ./build-bench/bench/bench_desktop "$@"

runs="${RUVOVAR_BENCH_STARTS:-200}"
user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
prog=./build-bench/GUI/ruvovar
"$prog" --user-data "$user" --stations >/dev/null
python3 - "$runs" "$prog" "$user" <<'PY'
import os, subprocess, sys, time
runs, prog, user = int(sys.argv[1]), sys.argv[2], sys.argv[3]
cmds = {"ruvovar --stations": [prog, "--user-data", user, "--stations"], "/bin/true": ["/bin/true"]}
times = {k: [] for k in cmds}
faults = {k: [] for k in cmds}
for _ in range(runs):
    for k, c in cmds.items():
        t = time.perf_counter()
        p = subprocess.Popen(c, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        times[k].append(time.perf_counter() - t)
        faults[k].append(usage.ru_minflt + usage.ru_majflt)
        if status != 0:
            sys.exit(f"{k} failed")
med = {k: sorted(v)[len(v) // 2] for k, v in times.items()}
for k, v in med.items():
    print(f"{k:20s} median {v * 1e3:7.3f} ms wall, {sorted(faults[k])[len(faults[k]) // 2]} page faults")
print(f"start-up ratio (ruvovar --stations / /bin/true): {med['ruvovar --stations'] / med['/bin/true']:.2f}")
PY
