#!/usr/bin/env bash
# Builds the release packages from scratch: Quib-<version>-win64.zip and
# Quib-<version>-win32.zip, with SHA256SUMS beside them, in build/packages/.
#
#   scripts/package.sh            both packages
#   scripts/package.sh x86_64     one of them (x86_64 or i686)
#   QUIB_PACKAGE_DIR=DIR scripts/package.sh    packages into DIR instead
#
# Each target builds in a fresh folder (build/package-x86_64,
# build/package-i686), so nothing of an earlier build or an edited cache gets
# in. The zips are reproducible (see cmake/packaging.cmake): their entries
# carry the sources' time (SOURCE_DATE_EPOCH, else the last commit's, else
# the newest source file's) and owner 0, so the package step runs as root
# or, for anyone else, under fakeroot.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/package.sh [x86_64|i686]..."; }
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(x86_64 i686)
for target in "${targets[@]}"; do
  case $target in
    x86_64|i686) ;;
    -h|--help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done

out=${QUIB_PACKAGE_DIR:-build/packages}
jobs=$(nproc 2>/dev/null || echo 2)
as_owner_0=()
[ "$(id -u)" -eq 0 ] || as_owner_0=(fakeroot)

bash scripts/setup.sh

# Only a git checkout of its own has a last commit to differ from.
if [ -e .git ] && ! git diff --quiet HEAD -- 2>/dev/null; then
  echo "package: note: the working tree differs from the last commit; these packages match no commit"
fi

mkdir -p "$out"
rm -f "$out"/Quib-*.zip "$out"/SHA256SUMS
for target in "${targets[@]}"; do
  dir=build/package-$target
  rm -rf "$dir"
  cmake --preset "mingw-$target" -B "$dir" >/dev/null
  cmake --build "$dir" -j "$jobs"
  "${as_owner_0[@]}" cmake --build "$dir" --target package
  cp "$dir"/Quib-*.zip "$out"/
done
(cd "$out" && sha256sum Quib-*.zip > SHA256SUMS)
echo "package: in $out:"
(cd "$out" && cat SHA256SUMS)
