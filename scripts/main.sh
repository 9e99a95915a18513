#!/usr/bin/env bash
# Builds the programs and their data in a release build (build/): the
# command-line program build/GUI/ruvovar, the desktop program
# build/GUI/qt/ruvovar-gui, and the data folder build/data with the bundled
# houses; then calculates the bundled reference house (the arguments, when
# given, go to ruvovar instead).
set -euo pipefail
cd "$(dirname "$0")/.."
t0=$(date +%s)
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target ruvovar ruvovar_data house_reference_hse wizard_houses ruvovar-gui
cat <<EOF
Built in $(( $(date +%s) - t0 )) s:
  build/GUI/ruvovar           the command-line program (ruvovar --help)
  build/GUI/qt/ruvovar-gui    the desktop program
  build/data/                 the program folder: bundled data and houses
                              (Reference.hdf, Reference.hse, House1.Hdf, ...)
EOF
./build/GUI/ruvovar "$@"
