#!/usr/bin/env bash
# Installs what is needed, builds every configuration and runs every test:
# clang-tidy over the portable code, unit tests natively, the same unit
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, a bounded
# fuzzing run, both Windows cross
# builds and their release packages, a second package build that must give
# the same bytes, the Windows quib-calc.exe's rows against the native ones,
# the i686 programs in a private 32-bit Wine (scripts/check-i686.sh),
# and the end-to-end tests of quib.exe under Wine in a virtual
# X server (one of them starts quib.exe unzipped from the win64 package).
#
#   scripts/test.sh            everything
#   FUZZ_SECONDS=10 scripts/test.sh   shorter fuzzing
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${FUZZ_SECONDS:-30}

step() { printf '\n==== %s\n' "$*"; }

step "setup"
bash scripts/setup.sh

step "build: Windows x86_64"
cmake --preset mingw-x86_64 >/dev/null
cmake --build --preset mingw-x86_64 -j "$jobs"

step "build: Windows i686"
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$jobs"

step "release packages: Windows x86_64 and i686"
cmake --build --preset mingw-x86_64 --target package
cmake --build --preset mingw-i686 --target package

step "build: native"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"

step "build: sanitizers and fuzz targets (clang)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"

status=0

step "clang-tidy over the portable code"
bash scripts/tidy.sh build/native || status=1

step "unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --preset sanitize -j "$jobs" || status=1

if [ -x tests/fuzz/run-fuzz.sh ] || [ -f tests/fuzz/run-fuzz.sh ]; then
  step "fuzzing, ${fuzz_seconds} s a target"
  bash tests/fuzz/run-fuzz.sh build/sanitize "$fuzz_seconds" || status=1
fi

step "release package: a second build elsewhere gives the same bytes"
bash tests/package/reproducible.sh build/mingw-x86_64 || status=1

step "the Windows quib-calc.exe under Wine gives the native quib-calc's rows"
python3 tests/calc-across-builds/compare_rows.py \
  --probe build/mingw-x86_64/tests/calc-across-builds/parse-probe.exe build/native/tests/calc-across-builds/parse-probe \
  --measure build/mingw-x86_64/tests/calc-across-builds/measure-probe.exe build/native/tests/calc-across-builds/measure-probe \
  build/mingw-x86_64/tools/quib-calc/quib-calc.exe build/native/tools/quib-calc/quib-calc build/calc-across-builds \
  || status=1

step "the i686 programs in a private 32-bit Wine: rows, parse and a smoke run of quib.exe"
bash scripts/check-i686.sh || status=1

step "unit and end-to-end tests"
ctest --preset native || status=1

exit "$status"
