#!/usr/bin/env bash
# Installs everything Quib needs to build, run and test on Debian 12:
# native toolchain and GoogleTest, the mingw-w64 cross compilers, Wine, a
# virtual X server with xdotool and ImageMagick, and CJK fonts with the
# Japanese and Korean locales so the Japanese captions render under Wine;
# fakeroot, under which scripts/package.sh makes the zips when not root;
# cmark-gfm, which renders the guides into the packages' HTML pages;
# clang-tidy, which scripts/tidy.sh runs over the portable code.
set -euo pipefail

packages=(
  build-essential cmake ninja-build g++ clang clang-tidy libclang-rt-14-dev
  libgtest-dev googletest valgrind python3
  mingw-w64 fakeroot cmark-gfm
  wine wine64
  xvfb xdotool imagemagick x11-utils xauth xcompmgr
  fonts-noto-cjk fonts-wine fonts-liberation locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes its code page and font choices from the locale the prefix is
# made under: ja_JP.UTF-8 maps the Japanese UI faces to Noto Sans CJK.
for loc in ja_JP.UTF-8 ko_KR.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc/UTF-8/utf8}$"; then
    grep -q "^# *${loc} UTF-8" /etc/locale.gen && $SUDO sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${loc} UTF-8" /etc/locale.gen || echo "${loc} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    need_locale_gen=1
  fi
done
if [ "${need_locale_gen:-0}" = 1 ]; then $SUDO locale-gen >/dev/null; fi
echo "setup: ready"
