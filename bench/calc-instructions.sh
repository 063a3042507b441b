#!/bin/sh
# Instructions per quib-calc --batch line (parse, fourteen rows, format and
# print) and per full recalculation (seven texts to fourteen row texts, as
# the main window does on every keystroke), for each benchmark case, counted
# by callgrind, beside the same figures of a base commit in one run.
#
#   bench/calc-instructions.sh [BASE_REF]     BASE_REF defaults to HEAD~1
#
# Both the working tree and BASE_REF (checked out in a temporary worktree)
# are built natively with the same flags; the base gets this tree's
# benchmark program, so that both count the same cases. Each figure is the
# difference between two runs that differ only in the number of lines or
# recalculations, so start-up costs cancel.
set -eu
cd "$(dirname "$0")/.."
base_ref=${1:-HEAD~1}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
base_commit=$(git rev-parse --verify --quiet "$base_ref^{commit}") || { echo "no commit $base_ref" >&2; exit 2; }

work=$(mktemp -d)
cleanup() {
    git worktree remove --force "$work/base-src" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

build() {  # SOURCE_DIR BUILD_DIR
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIB_BUILD_TESTS=OFF -DQUIB_E2E=OFF \
        >"$2.log" 2>&1 && cmake --build "$2" -j 2 --target quib-calc quib-bench-calc >>"$2.log" 2>&1 ||
        { cat "$2.log" >&2; exit 1; }
}

echo "building this tree and $base_ref ($(git rev-parse --short "$base_commit"))..." >&2
git worktree add --detach "$work/base-src" "$base_commit" >/dev/null 2>&1
cp bench/bench_calc.cpp "$work/base-src/bench/bench_calc.cpp"
build . "$work/this"
build "$work/base-src" "$work/base"

# Instructions of one run: the total callgrind collected.
count() {  # INPUT_FILE PROGRAM ARGS...
    input=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" <"$input" 2>"$work/log" >/dev/null
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$work/out"
}

few=200
many=1200
# Per recalculation of case K (or of the case mix when K is empty).
per_recalculation() {  # BUILD_DIR K
    case_args=${2:+--case $2}
    a=$(count /dev/null "$1/bench/quib-bench-calc" --runs $few $case_args)
    b=$(count /dev/null "$1/bench/quib-bench-calc" --runs $many $case_args)
    echo $(((b - a) / (many - few)))
}
# Per batch line of case K: the case's line repeated.
per_batch_line() {  # BUILD_DIR K
    line=$(sed -n "$(($2 + 1))p" "$work/cases")
    yes "$line" | head -n $few >"$work/few"
    yes "$line" | head -n $many >"$work/many"
    a=$(count "$work/few" "$1/tools/quib-calc/quib-calc" --batch)
    b=$(count "$work/many" "$1/tools/quib-calc/quib-calc" --batch)
    echo $(((b - a) / (many - few)))
}

"$work/this/bench/quib-bench-calc" --batch-cases >"$work/cases"
"$work/this/bench/quib-bench-calc" --cases >"$work/names"

printf '%-14s %18s %18s   %18s %18s\n' '' 'per batch line' '' 'per recalculation' ''
printf '%-14s %18s %18s   %18s %18s\n' case "$base_ref" 'this tree' "$base_ref" 'this tree'
k=0
sum_base_line=0 sum_this_line=0 sum_base_recalc=0 sum_this_recalc=0
while IFS= read -r name; do
    base_line=$(per_batch_line "$work/base" $k)
    this_line=$(per_batch_line "$work/this" $k)
    base_recalc=$(per_recalculation "$work/base" $k)
    this_recalc=$(per_recalculation "$work/this" $k)
    printf '%-14s %18s %18s   %18s %18s\n' "$name" "$base_line" "$this_line" "$base_recalc" "$this_recalc"
    sum_base_line=$((sum_base_line + base_line)) sum_this_line=$((sum_this_line + this_line))
    sum_base_recalc=$((sum_base_recalc + base_recalc)) sum_this_recalc=$((sum_this_recalc + this_recalc))
    k=$((k + 1))
done <"$work/names"
printf '%-14s %18s %18s   %18s %18s\n' mean $((sum_base_line / k)) $((sum_this_line / k)) \
    $((sum_base_recalc / k)) $((sum_this_recalc / k))
printf '%-14s %18s %18s   %18s %18s\n' 'cases in turn' '' '' "$(per_recalculation "$work/base" '')" \
    "$(per_recalculation "$work/this" '')"
