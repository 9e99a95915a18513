#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/) and runs them: the
# calculation's, then the desktop commands' beside the command line's.
# Extra arguments go to the benchmark programs (e.g. --benchmark_filter=...).
# Then the start-up figure: `ruvovar --stations` as a whole process against
# /bin/true, run alternately (RUVOVAR_BENCH_STARTS runs of each, default 200),
# and the page faults of each (a count that does not depend on the load).
# Then what a command-line calculation costs beside its calculation: the
# instructions of `ruvovar --calculate Reference.hdf` against those of the
# same load and calculation in one process (valgrind's callgrind, installed
# from Debian when missing), and a batch of 100 runs of `ruvovar
# --calculate` over the bundled and wizard houses, one process each,
# against the sum of the same work in one process (bench_houses: each house
# loaded, calculated and its text report written, from a freshly reset and
# booted core), with the processes' average CPU time and page faults, and
# the least such a run can cost on this machine: a bare process and the
# pages a run takes, at what a fresh page costs here (bench_houses
# --page-cost).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target bench_calc bench_desktop bench_houses ruvovar ruvovar_data house_reference_hse wizard_houses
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

# Instructions: the whole command-line run against its calculation alone.
if ! command -v valgrind >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq valgrind >/dev/null; else echo "valgrind is missing"; exit 1; fi
fi
data=build-bench/data
count() {  # the instructions callgrind counted, from its output file
  awk '/^(summary|totals):/ {print $2; exit}' "$1"
}
cg="$user/cg"
valgrind --tool=callgrind --callgrind-out-file="$cg.cli" "$prog" --user-data "$user" \
  --calculate "$data/Reference.hdf" >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$cg.in" --collect-atstart=no --toggle-collect=calculate_file \
  ./build-bench/bench/bench_houses --once "$data/Reference.hdf" >/dev/null 2>&1
cli=$(count "$cg.cli"); inproc=$(count "$cg.in")
python3 -c "import sys; c, i = int(sys.argv[1]), int(sys.argv[2]); print(f'instructions: ruvovar --calculate Reference.hdf {c/1e6:.1f} M, its load and calculation in one process {i/1e6:.1f} M, ratio {c/i:.2f}')" "$cli" "$inproc"

# A batch of 100 runs, one process each, against the calculations in one process.
houses=("$data"/Reference.hdf "$data"/ReferenceUpgraded.hdf "$data"/House1.Hdf "$data"/OldBrick.Hdf
        "$data"/RptTest.Hdf "$data"/Crawl1v.Hdf "$data"/QuickUpgrade.hdf)
for w in data/wizard/*.txt; do
  out="$user/wizard-$(basename "$w" .txt).hdf"
  "$prog" --user-data "$user" --wizard "$w" --save "$out" >/dev/null
  houses+=("$out")
done
batch=()
while [ "${#batch[@]}" -lt 100 ]; do
  for h in "${houses[@]}"; do [ "${#batch[@]}" -lt 100 ] && batch+=("$h"); done
done
inproc_ms=$(./build-bench/bench/bench_houses "${batch[@]}" | awk '/in all/ {print $1}')
page_us=$(./build-bench/bench/bench_houses --page-cost | awk '{print $1}')
python3 - "$prog" "$user" "$inproc_ms" "$page_us" "${batch[@]}" <<'PY'
import resource, subprocess, sys, time
prog, user, inproc, page_us = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
houses = sys.argv[5:]
before = resource.getrusage(resource.RUSAGE_CHILDREN)
t = time.perf_counter()
for h in houses:
    subprocess.run([prog, "--user-data", user, "--calculate", h], stdout=subprocess.DEVNULL, check=True)
wall = (time.perf_counter() - t) * 1e3
after = resource.getrusage(resource.RUSAGE_CHILDREN)
n = len(houses)
print(f"batch of {n} houses: one process each {wall:.1f} ms, calculated in one process {inproc:.1f} ms, ratio {wall / inproc:.2f}")
print(f"  a run on average: {wall / n:.2f} ms wall, {(after.ru_utime - before.ru_utime) * 1e3 / n:.2f} ms user, "
      f"{(after.ru_stime - before.ru_stime) * 1e3 / n:.2f} ms system, "
      f"{(after.ru_minflt - before.ru_minflt) / n:.0f} page faults")
# What no run can go below here: a bare process (/bin/true, timed the same
# way) and the fresh pages a run takes, each at this machine's cost of one.
mid = resource.getrusage(resource.RUSAGE_CHILDREN)
t = time.perf_counter()
for _ in range(n):
    subprocess.run(["/bin/true"], check=True)
bare = (time.perf_counter() - t) * 1e3 / n
bare_pages = (resource.getrusage(resource.RUSAGE_CHILDREN).ru_minflt - mid.ru_minflt) / n
pages = (after.ru_minflt - before.ru_minflt) / n - bare_pages
least = bare + pages * page_us / 1e3
print(f"  the least a run costs here: /bin/true {bare:.2f} ms + {pages:.0f} pages more at {page_us:.2f} us = "
      f"{least:.2f} ms; with the work itself, a ratio of at least {(n * least + inproc) / inproc:.2f}")
PY
