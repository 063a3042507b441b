#!/usr/bin/env bash
# The i686 build run for real, in the private 32-bit Wine of
# scripts/i686-wine.sh (made on first use, under build/i686-wine):
#
#  1. its quib-calc.exe against the native quib-calc on the cross-build
#     check's generated cases under three formula choices, and its parse
#     probe against the native one on the box texts and hard number texts,
#     and its measure probe (wind angle, overlay pictures) against the
#     native one: every line alike;
#  2. a smoke run of quib.exe unzipped from the win32 package in a virtual X
#     server (tests/e2e/i686_smoke.py): beside the stand-in game window, its
#     main window and four overlays, typed cases, Caps Lock, and its
#     settings written at the close.
#
#   scripts/check-i686.sh       builds what it needs, exits non-zero when a check fails
#   CHECKS=smoke scripts/check-i686.sh   only the smoke run (or CHECKS=rows)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

jobs=$(nproc 2>/dev/null || echo 2)
step() { printf '\n== %s\n' "$*"; }
took() { printf '(%s: %d s)\n' "$1" "$(($(date +%s) - $2))"; }

step "i686 check: builds (mingw-i686 with its package, native quib-calc and probes)"
cmake --preset mingw-i686 >/dev/null
cmake --build --preset mingw-i686 -j "$jobs"
cmake --build --preset mingw-i686 --target package >/dev/null
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs" --target quib-calc parse-probe measure-probe

step "i686 check: the private 32-bit Wine"
t=$(date +%s)
bash scripts/i686-wine.sh build/i686-wine
took "set-up" "$t"
wine=$repo/build/i686-wine/bin/wine
win=$repo/build/mingw-i686

status=0
checks=${CHECKS:-rows smoke}

if [[ " $checks " == *" rows "* ]]; then
step "i686 check: quib-calc.exe and the probes against the native ones"
t=$(date +%s)
python3 tests/calc-across-builds/compare_rows.py --wine "$wine" \
  --probe "$win/tests/calc-across-builds/parse-probe.exe" build/native/tests/calc-across-builds/parse-probe \
  --measure "$win/tests/calc-across-builds/measure-probe.exe" build/native/tests/calc-across-builds/measure-probe \
  "$win/tools/quib-calc/quib-calc.exe" build/native/tools/quib-calc/quib-calc build/i686-rows || status=1
took "rows check" "$t"
fi

# -- a session for the smoke run: X server, compositor, one wineserver --------
state=$repo/build/i686-session
xvfb_pid="" xcompmgr_pid="" server_pid=""
prefix=$repo/build/i686-wine/prefix

alive_as() { [ -n "$1" ] && [ -r "/proc/$1/cmdline" ] && tr "\\0" " " 2>/dev/null <"/proc/$1/cmdline" | grep -q -- "$2"; }

end_session() {
  if [ -n "$server_pid" ]; then
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    WINEPREFIX=$prefix timeout 10 /usr/lib/wine/wineserver64 -w 2>/dev/null || true
  fi
  local pid word
  for pid_word in "$server_pid:wineserver" "$xcompmgr_pid:xcompmgr" "$xvfb_pid:Xvfb"; do
    pid=${pid_word%%:*} word=${pid_word#*:}
    if alive_as "$pid" "$word"; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 20); do alive_as "$pid" "$word" || break; sleep 0.1; done
      alive_as "$pid" "$word" && kill -9 "$pid" 2>/dev/null || true
    fi
  done
}
trap end_session EXIT

start_session() {
  rm -rf "$state"
  mkdir -p "$state"
  local n display=""
  for n in $(seq 80 89); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -ac </dev/null >"$state/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then display=":$n"; break; fi
      alive_as "$xvfb_pid" Xvfb || break   # lost a race for this display: try the next
      sleep 0.05
    done
    [ -n "$display" ] && break
  done
  [ -n "$display" ] || { echo "check-i686: no free X display in :80-:89" >&2; return 1; }
  DISPLAY=$display setsid xcompmgr </dev/null >"$state/xcompmgr.log" 2>&1 &
  xcompmgr_pid=$!
  DISPLAY=$display WINEPREFIX=$prefix setsid /usr/lib/wine/wineserver64 -f -p </dev/null >"$state/wineserver.log" 2>&1 &
  server_pid=$!
  # The names tests/e2e/quibtest.py reads; the wrapper sets the rest.
  cat >"$state/env" <<EOF
DISPLAY=$display
WINEPREFIX=$prefix
LANG=ja_JP.UTF-8
LC_ALL=ja_JP.UTF-8
WINEDEBUG=-all
WINEDLLOVERRIDES=mscoree=;mshtml=
WINE=$wine
EOF
}

if [[ " $checks " == *" smoke "* ]]; then
step "i686 check: quib.exe from the win32 package, end to end"
t=$(date +%s)
if start_session; then
  # Everything runs under qemu here, several times slower than the x86_64
  # programs under the system's Wine: every wait of the harness is stretched.
  QUIB_E2E_STATE=$state QUIB_WIN_BUILD_DIR=$win QUIB_CALC=$repo/build/native/tools/quib-calc/quib-calc \
    QUIB_E2E_TIME_SCALE=${QUIB_E2E_TIME_SCALE:-10} python3 tests/e2e/i686_smoke.py || status=1
else
  status=1
fi
end_session
trap - EXIT
took "smoke" "$t"
fi

step "i686 check: the system's Wine still runs 64-bit programs"
bash scripts/i686-wine.sh build/i686-wine >/dev/null || status=1

exit "$status"
