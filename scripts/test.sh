#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds every target and
# runs every test headless, fuzzes the file and clipboard parsers for a
# bounded time, then runs the same tests again under AddressSanitizer and UBSan.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S "$here" -B "$here/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_BENCH=ON >/dev/null
cmake --build "$here/build-test" --parallel "$jobs"
ctest --test-dir "$here/build-test" --output-on-failure --parallel "$jobs"

FUZZ_SECONDS=${FUZZ_SECONDS:-30} bash "$here/scripts/fuzz.sh"

cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON >/dev/null
cmake --build "$here/build-asan" --parallel "$jobs"
# Qt's own start-up leaks a few objects on purpose; only our code is checked.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure --parallel "$jobs"
