#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over the portable code: every src/ file that does
# not end in _win32, with the headers it includes. Needs a native build's
# compile_commands.json.
#
#   scripts/tidy.sh [BUILD_DIR]      default build/native
#
# Prints each finding with its check, then one line: how many files were
# clean. Exits 1 on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}
jobs=$(nproc 2>/dev/null || echo 2)
tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || { echo "tidy: clang-tidy is not installed" >&2; exit 2; }
[ -f "$build/compile_commands.json" ] ||
  { echo "tidy: no $build/compile_commands.json; configure the native build first" >&2; exit 2; }

mapfile -t files < <(git ls-files 'src/*.cpp' | grep -v '_win32\.cpp$')
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
# One file a process, two at a time; each file's findings in a log of its own.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
  '"$0" -p "$1" --quiet "$2" >"$3/$(echo "$2" | tr / _).log" 2>&1 || touch "$3/$(echo "$2" | tr / _).failed"' \
  "$tidy" "$build" {} "$log"

failed=0
for file in "${files[@]}"; do
  name=$(echo "$file" | tr / _)
  if [ -e "$log/$name.failed" ]; then
    failed=$((failed + 1))
    echo "tidy: $file:"
    # Paths from the top of the tree; a header by its place in src/, not by
    # the include root it was reached through.
    grep -v -e '^[0-9]* warnings\? generated' -e '^Suppressed' -e '^Use -header-filter' -e 'treated as errors' \
      "$log/$name.log" | sed -e "s|^$PWD/||" -e 's|^[^ ]*/include-roots/[^/]*/|src/|' || true
  fi
done
if [ "$failed" -gt 0 ]; then
  echo "tidy: findings in $failed of ${#files[@]} files (checks: .clang-tidy)"
  exit 1
fi
echo "tidy: ${#files[@]} files clean"
