#!/usr/bin/env bash
# Installs what is needed, cross-builds quib.exe and starts it under Wine.
#
#   scripts/run.sh [--with-game-window]
#
# With a display (DISPLAY set and answering) Quib opens there and the script
# waits until you close it. Without one, a virtual X server is started, a
# screenshot is taken once Quib is up, its path is printed, and everything
# started is stopped again. --with-game-window also starts the stand-in game
# window (class KORVAL), so the overlays have a window to follow.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

usage() { echo "usage: scripts/run.sh [--with-game-window]"; }
with_game=0
for arg in "$@"; do
  case $arg in
    --with-game-window) with_game=1 ;;
    -h|--help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
cmake --preset mingw-x86_64 >/dev/null
cmake --build --preset mingw-x86_64 --target quib game-window
bin=$root/build/mingw-x86_64
quib=$bin/src/app/quib.exe
game=$bin/tools/game-window/game-window.exe

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  # Your own display: a prefix of Quib's own, made under the Japanese locale
  # so the Japanese captions find a font.
  export WINEPREFIX=$root/build/run-prefix LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
  wine=/usr/lib/wine/wine64
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "run: creating the Wine prefix $WINEPREFIX (about 15 s)"
    "$wine" wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  if [ "$with_game" = 1 ]; then
    "$wine" "$game" --pos 200 100 & pids+=($!)
    sleep 1
  fi
  "$wine" "$quib"
  exit 0
fi

# No display: a private virtual one, and a screenshot to show what runs.
state=$root/build/run-session
bash scripts/wine-session.sh start "$state"
eval "$(bash scripts/wine-session.sh env "$state")"
trap 'cleanup; bash scripts/wine-session.sh stop "$state"' EXIT

if [ "$with_game" = 1 ]; then
  "$WINE" "$game" --pos 200 100 >/dev/null 2>&1 & pids+=($!)
  for _ in $(seq 100); do xdotool search --name 'KORVAL' >/dev/null 2>&1 && break; sleep 0.1; done
fi
"$WINE" "$quib" >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 100); do xdotool search --name '^Quib$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1  # let the overlays settle on their first ticks
shot=$root/build/quib-screenshot.png
import -window root "$shot"
echo "run: Quib is running on the virtual display $DISPLAY; screenshot: $shot"
