#!/usr/bin/env bash
# Runs the end-to-end suite several times in a row while every core is kept
# busy by another process, the way a shared CI machine loads it: each run
# must pass. The tests stretch their deadlines by the start-up times they
# measure (tests/e2e/quibtest.py, pace), never by fixed sleeps.
#
#   scripts/e2e-under-load.sh            three runs, one busy loop per core
#   RUNS=5 LOAD_PER_CORE=2 scripts/e2e-under-load.sh
#
# Builds what the suite runs first (the Windows program and its package,
# the native quib-calc and the test driver), before the load starts.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset mingw-x86_64 >/dev/null
cmake --build --preset mingw-x86_64 --target all package
cmake --preset native >/dev/null
cmake --build --preset native

runs=${RUNS:-3}
per_core=${LOAD_PER_CORE:-1}
cores=$(nproc 2>/dev/null || echo 2)

loaders=()
stop_load() { [ "${#loaders[@]}" -eq 0 ] || kill "${loaders[@]}" 2>/dev/null || true; }
trap stop_load EXIT
for _ in $(seq $((cores * per_core))); do
  ( while :; do :; done ) &
  loaders+=("$!")
done
echo "e2e under load: ${#loaders[@]} busy loops on ${cores} cores, ${runs} runs"

status=0
for run in $(seq "$runs"); do
  started=$(date +%s)
  if ctest --preset native -R '^e2e' --output-on-failure; then result=passed; else result=FAILED; status=1; fi
  pace=$(cat build/native/tests/e2e/wine-session/pace 2>/dev/null || echo 1)
  echo "e2e under load: run ${run} ${result} in $(( $(date +%s) - started )) s, load $(cut -d' ' -f1 /proc/loadavg), pace ${pace}"
done
exit "$status"
