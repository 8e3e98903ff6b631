#!/bin/sh
# Times Indiva's calculate command in a real window under a virtual X server:
# click on the calculate button to " *** Complete ***" on 2 x 40,000 values.
#
#   bench/window_calculate.sh [BUILD_DIR] [--runs N] [--screenshot FILE.png]
#
# BUILD_DIR defaults to ./build (configured with -DMORVANE_BENCH=ON); the
# driver is built there when missing.
set -eu
build=build
case "${1:-}" in
  --*|"") ;;
  *) build=$1; shift ;;
esac
if ! command -v xvfb-run >/dev/null 2>&1; then
  apt-get install -y xvfb
fi
cmake --build "$build" --target window_calculate >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bin/window_calculate" "$@"
