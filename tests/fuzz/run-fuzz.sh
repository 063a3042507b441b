#!/bin/sh
# Runs every fuzz target for a bounded time, starting from the seeds in
# tests/fuzz/seeds. Exits non-zero at the first target that finds a crash,
# a sanitizer report or a broken check (its reproducer is left in the
# working directory as crash-*, leak-* or timeout-*).
#   tests/fuzz/run-fuzz.sh BUILD_DIR SECONDS
set -eu
build=${1:?usage: run-fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: run-fuzz.sh BUILD_DIR SECONDS}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# target:dictionary:longest input
for entry in number_parse:numbers:256 recalculate:numbers:256 settings_file:settings:4096; do
    target=${entry%%:*}
    rest=${entry#*:}
    dict=${rest%%:*}
    max_len=${rest#*:}
    binary="$build/tests/fuzz/fuzz_$target"
    [ -x "$binary" ] || { echo "no $binary: configure with clang and QUIB_FUZZ=ON, then build" >&2; exit 2; }
    corpus="$work/$target"
    mkdir -p "$corpus"
    echo "fuzz_$target: $seconds s"
    "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
        -dict="$here/$dict.dict" "$corpus" "$here/seeds/$target" 2>"$work/$target.log" ||
        { tail -n 60 "$work/$target.log" >&2; echo "fuzz_$target failed" >&2; exit 1; }
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$work/$target.log" || true
done
echo "fuzzing clean"
