#!/bin/sh
# Instructions per full recalculation (seven texts to fourteen rows), counted
# by callgrind: the difference between two runs of quib-bench-calc that
# differ only in the number of recalculations, so start-up costs cancel.
#   bench/calc-instructions.sh BUILD_DIR
set -eu
build=${1:?usage: calc-instructions.sh BUILD_DIR}
bench="$build/bench/quib-bench-calc"
[ -x "$bench" ] || { echo "no $bench: build the target quib-bench-calc first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of one run: the total callgrind collected.
count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bench" "$@" 2>"$work/log" >/dev/null
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$work/out"
}

few=1000
many=6000
per_run() {
    a=$(count --runs $few "$@")
    b=$(count --runs $many "$@")
    echo $(( (b - a) / (many - few) ))
}

printf '%-14s %s\n' case 'instructions per recalculation'
k=0
"$bench" --cases | while IFS= read -r name; do
    printf '%-14s %s\n' "$name" "$(per_run --case $k)"
    k=$((k + 1))
done
printf '%-14s %s\n' 'mix' "$(per_run)"
