#!/usr/bin/env bash
# The overlay benchmarks under Wine, each timing this build beside a
# baseline in one run, and a count of the GDI objects Quib's code holds (see
# overlay_bench.py for what each measures):
#
#   bash bench/overlay/overlay-bench.sh cpu     [--seconds 30] [--rounds 3]  about 15 min
#   bash bench/overlay/overlay-bench.sh latency [--moves 200] [--still 0.6]  about 5 min
#   bash bench/overlay/overlay-bench.sh startup [--starts 20]                about 1.5 min
#   bash bench/overlay/overlay-bench.sh topmost [--creations 300] [--hold 0.2] about 4 min
#   bash bench/overlay/overlay-bench.sh gdi                                  under 1 min
#   bash bench/overlay/overlay-bench.sh activation [--switches 40]           under 1 min
#   bash bench/overlay/overlay-bench.sh all     [any of the options]
#
# Builds the programs in build/overlay-bench (mingw x86_64, Release), runs
# them in a Wine session of its own and stops it afterwards. Needs what
# scripts/setup.sh installs. Run by hand; not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."

[ $# -ge 1 ] || { sed -n '2,12p' "$0" >&2; exit 2; }
toolchain=$PWD/cmake/mingw-x86_64.cmake
build=build/overlay-bench
session=$PWD/build/overlay-bench-session

echo "building the programs (mingw x86_64, Release)" >&2
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 --target quib quib-bench edit-boxes-window game-window quib-test-driver >/dev/null

bash scripts/wine-session.sh start "$session"
trap 'bash scripts/wine-session.sh stop "$session"' EXIT
QUIB_E2E_STATE=$session QUIB_WIN_BUILD_DIR=$PWD/$build python3 bench/overlay/overlay_bench.py "$@"
