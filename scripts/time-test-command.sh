#!/usr/bin/env bash
# Times the test command as CI runs it from a new clone: the committed
# state of this clone is cloned into a private folder of its own (mode
# 0700), and `.ci/run` runs there without a compiler cache
# (CCACHE_DISABLE=1), on the first CORES processors this shell may use
# (default 2), as `CI=true` with no standard input.  Prints the run's log
# to a file in that folder and, at the end, the whole time and its parts:
# the build, the tests, the README's examples, the fuzz targets' seeds and
# the rest of the GCC check (what was left of it when the rest had ended),
# with the time the GCC check took beside them.  The folder is removed
# afterwards when the run passed, unless KEEP=1; a failed run's is kept, its
# log named.  Exits with the test command's status.
#
#   bash scripts/time-test-command.sh [CORES]
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${1:-2}
if ! [[ "$cores" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash scripts/time-test-command.sh [CORES]" >&2
  exit 2
fi
# The first CORES processors of those this shell may run on.
allowed=$(python3 -c 'import os; print(",".join(str(c) for c in sorted(os.sched_getaffinity(0))))')
IFS=, read -r -a cpus <<<"$allowed"
if ((${#cpus[@]} < cores)); then
  echo "time-test-command: only ${#cpus[@]} processors may be used here, not $cores" >&2
  exit 2
fi
pick=$(IFS=,; echo "${cpus[*]:0:$cores}")
work=$(mktemp -d "${TMPDIR:-/tmp}/ruvovar-time.XXXXXX")
chmod 700 "$work"
git clone -q "$PWD" "$work/clone"
log="$work/test-command.log"
echo "time-test-command: $(git -C "$work/clone" rev-parse --short HEAD) on processors $pick, log in $log"
status=0
(cd "$work/clone" && CCACHE_DISABLE=1 CI=true taskset -c "$pick" bash .ci/run </dev/null >"$log" 2>&1) || status=$?
# The stages' start times ("== name (HH:MM:SS)") and the last line ("done
# in N s") give the parts.
python3 - "$log" "$status" <<'PY'
import re, sys
lines = open(sys.argv[1], errors="replace").read().splitlines()
stages = []
for text in lines:
    m = re.match(r"^== (.*) \((\d\d):(\d\d):(\d\d)\)$", text)
    if m:
        h, mi, s = map(int, m.group(2, 3, 4))
        stages.append((m.group(1), h * 3600 + mi * 60 + s))
def start(prefix):
    for name, t in stages:
        if name.startswith(prefix):
            return t
    return None
done = [int(m.group(1)) for m in (re.search(r"done in (\d+) s", t) for t in lines) if m]
gcc = [int(m.group(1)) for m in (re.search(r"the GCC check took (\d+) s", t) for t in lines) if m]
t0 = start("setup")
ends = [("the build", "configure and build", "tests"),
        ("the tests", "tests", "the README"),
        ("the README's examples", "the README", "fuzz targets"),
        ("the fuzz targets' seeds", "fuzz targets", "the rest of the GCC check"),
        ("the rest of the GCC check", "the rest of the GCC check", None)]
total = done[0] if done else None
def minutes(s):
    return "%d s (%.1f min)" % (s, s / 60.0)
if total is None:
    print("the test command did not finish (exit %s): see the log" % sys.argv[2])
else:
    print("the test command: %s, exit %s" % (minutes(total), sys.argv[2]))
for label, a, b in ends:
    ta = start(a)
    if ta is None:
        continue
    tb = start(b) if b else (t0 + total if total is not None and t0 is not None else None)
    if tb is None:
        continue
    print("  %-28s %s" % (label + ":", minutes((tb - ta) % 86400)))
if gcc:
    print("  (the GCC check took %s beside the rest)" % minutes(gcc[0]))
PY
if [ "$status" -eq 0 ] && [ "${KEEP:-0}" != 1 ]; then
  rm -rf "$work"
else
  echo "time-test-command: the clone and its log are kept in $work"
fi
exit "$status"
