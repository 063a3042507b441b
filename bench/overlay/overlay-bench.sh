#!/usr/bin/env bash
# The overlay timer benchmark: CPU time of quib.exe under Wine over 10 seconds
# with the overlays on and the game window still, then moving, and the
# window-system calls per tick, for the program as shipped (quiet ticks make
# no window-system call) against a build that re-shows and re-moves the
# overlays on every tick (-DQUIB_BENCH_NO_IDLE_SKIP=ON).
#
#   bash bench/overlay/overlay-bench.sh [SECONDS]      (default 10)
#
# Builds both programs in build/overlay-bench-* (mingw x86_64, Release, with
# -DQUIB_BENCH_COUNTERS=ON so the overlays can tell their counts), runs them in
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
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DQUIB_BENCH_COUNTERS=ON "$@" >/dev/null
  cmake --build "$dir" -j 2 --target quib game-window quib-test-driver >/dev/null
}

echo "building the two programs (mingw x86_64, Release)" >&2
build build/overlay-bench-skip -DQUIB_BENCH_NO_IDLE_SKIP=OFF
build build/overlay-bench-noskip -DQUIB_BENCH_NO_IDLE_SKIP=ON

bash scripts/wine-session.sh start "$session"
trap 'bash scripts/wine-session.sh stop "$session"' EXIT
QUIB_E2E_STATE=$session python3 bench/overlay/overlay_bench.py --seconds "$seconds" \
  "quiet ticks skipped=build/overlay-bench-skip" \
  "every tick re-placed=build/overlay-bench-noskip"
