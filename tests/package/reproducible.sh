#!/usr/bin/env bash
# The x86_64 release package is reproducible: a second build from an archive
# of the sources without .git (as distributions build), in another folder,
# later, in another time zone and locale and, when run as root, as another
# user (nobody), gives byte-identical quib.exe, quib-calc.exe and zip. The
# first build takes its entry times from the git history, the second from its
# files' times. Prints the SHA-256 of both zips.
#
#   tests/package/reproducible.sh [BUILD_DIR]
#
# The first build is BUILD_DIR (default build/mingw-x86_64, the preset's
# folder), brought up to date and packaged; the second is scripts/package.sh
# in `git archive` of the last commit unpacked, with the working tree's
# changes to tracked files applied (files not yet added to git are not in
# it) and, as an archive of those sources would have them, the commit's time
# on every file.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
first=${1:-build/mingw-x86_64}
jobs=$(nproc 2>/dev/null || echo 2)
as_owner_0=()
[ "$(id -u)" -eq 0 ] || as_owner_0=(fakeroot)
# Neither build is told its entry time: each finds it in its sources.
unset SOURCE_DATE_EPOCH

echo "reproducible: first build in $first"
[ -f "$first/CMakeCache.txt" ] || cmake --preset mingw-x86_64 -B "$first" >/dev/null
cmake --build "$first" -j "$jobs" >/dev/null
tmp=$(mktemp -d /tmp/quib-reproducible.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
"${as_owner_0[@]}" cmake --build "$first" --target package >"$tmp/first.log" 2>&1 ||
  { cat "$tmp/first.log" >&2; echo "reproducible: packaging the first build failed" >&2; exit 1; }
second=$tmp/another/folder/quib
mkdir -p "$second"
git archive --format=tar HEAD | tar -x -C "$second"
[ ! -e "$second/.git" ] || { echo "reproducible: the archive holds a .git" >&2; exit 1; }
git diff --binary HEAD -- >"$tmp/changes.diff"
if [ -s "$tmp/changes.diff" ]; then
  echo "reproducible: the second build also gets the working tree's changes to tracked files"
  (cd "$second" && git apply --whitespace=nowarn "$tmp/changes.diff")
  find "$second" -exec touch -h -d "@$(git log -1 --format=%ct)" -- {} +
fi
mkdir -p "$tmp/home" "$tmp/out"
as_other_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$tmp"
  as_other_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
echo "reproducible: second build in $second/build/package-x86_64${as_other_user:+ as nobody}"
"${as_other_user[@]}" env -i PATH="$PATH" HOME="$tmp/home" USER=other LANG=C.UTF-8 TZ=Pacific/Kiritimati \
  QUIB_PACKAGE_DIR="$tmp/out" bash "$second/scripts/package.sh" x86_64 >"$tmp/second.log" 2>&1 ||
  { cat "$tmp/second.log" >&2; echo "reproducible: the second build failed" >&2; exit 1; }

status=0
# Each build took its entry time the way it was meant to, or the test would
# compare something else than it says.
entry_time() {
  local build=$1 log=$2 want=$3 line
  line=$(grep -o 'Zip entry time: .*' "$log" | tail -n 1)
  echo "reproducible: $build build: ${line:-no entry time reported}"
  case $line in
    *"from $want") ;;
    *) echo "reproducible: the $build build should take its entry time from $want" >&2; status=1 ;;
  esac
}
entry_time first "$tmp/first.log" "the last commit"
entry_time second "$tmp/second.log" "the newest source file"
compare() {
  local what=$1 a=$2 b=$3 sum_a sum_b
  sum_a=$(sha256sum <"$a" | cut -d' ' -f1)
  sum_b=$(sha256sum <"$b" | cut -d' ' -f1)
  if [ "$sum_a" = "$sum_b" ]; then
    echo "reproducible: $what identical: $sum_a"
  else
    echo "reproducible: $what DIFFERS: $sum_a (first) against $sum_b (second); first differing bytes:" >&2
    cmp -l "$a" "$b" | head -5 >&2 || true
    status=1
  fi
}
compare quib.exe "$first/src/app/quib.exe" "$second/build/package-x86_64/src/app/quib.exe"
compare quib-calc.exe "$first/tools/quib-calc/quib-calc.exe" "$second/build/package-x86_64/tools/quib-calc/quib-calc.exe"
zips=("$first"/Quib-*-win64.zip)
[ "${#zips[@]}" -eq 1 ] || { echo "reproducible: expected one win64 zip in $first, found: ${zips[*]}" >&2; exit 1; }
name=$(basename "${zips[0]}")
compare "$name" "${zips[0]}" "$tmp/out/$name"
echo "reproducible: SHA-256 of $name, first build:  $(sha256sum <"${zips[0]}" | cut -d' ' -f1)"
echo "reproducible: SHA-256 of $name, second build: $(sha256sum <"$tmp/out/$name" | cut -d' ' -f1)"
exit "$status"
