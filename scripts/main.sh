#!/usr/bin/env bash
# Build the program and run it on the bundled data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target ruvovar ruvovar_data
./build/GUI/ruvovar "$@"
