#!/usr/bin/env bash
# The overlay timer benchmark: CPU time of quib.exe under Wine over 10 seconds
# with the overlays on and the game window still, then moving, with the timer
# ticks and the overlays' window-system calls per tick (counted by
# quib-bench.exe, the same program with a counting window system).
#
#   bash bench/overlay/overlay-bench.sh [SECONDS]      (default 10)
#
# Builds the program in build/overlay-bench (mingw x86_64, Release), runs it in
# a Wine session of its own and stops it afterwards. Needs what
# scripts/setup.sh installs. Run by hand; not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-10}
toolchain=$PWD/cmake/mingw-x86_64.cmake
session=$PWD/build/overlay-bench-session

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j 2 --target quib-bench game-window quib-test-driver >/dev/null
}

echo "building the program (mingw x86_64, Release)" >&2
build build/overlay-bench

bash scripts/wine-session.sh start "$session"
trap 'bash scripts/wine-session.sh stop "$session"' EXIT
QUIB_E2E_STATE=$session python3 bench/overlay/overlay_bench.py --seconds "$seconds" \
  "this build=build/overlay-bench"
