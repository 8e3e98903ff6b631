#!/usr/bin/env bash
# Installs what is missing, builds the suite in Release and starts it from
# the main menu in a working folder of its own (default: ~/morvane).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_GUI=ON >/dev/null
# Only the programs and what they need: the tests and benchmarks are
# scripts/test.sh's.
cmake --build "$here/build-release" --parallel --target morvane_programs
work=${MORVANE_WORK:-$HOME/morvane}
mkdir -p "$work"
cd "$work"
bin="$here/build-release/bin"
# The read-me and help pages live beside the system in the working folder.
[ -f "$bin/readme.txt" ] && [ ! -f readme.txt ] && cp "$bin/readme.txt" .
if [ -x "$bin/Menivo" ]; then exec "$bin/Menivo"; else exec "$bin/Indiva"; fi
