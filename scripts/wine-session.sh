#!/usr/bin/env bash
# A private place to run Quib's Windows programs: a virtual X server, a
# compositor (so layered windows really blend), a Wine prefix made under the
# Japanese locale (so the Japanese captions map to Noto Sans CJK) and one
# persistent wineserver (so programs start in tens of milliseconds).
#
#   wine-session.sh start STATE_DIR [ja|en]   start (or reuse a healthy) session
#   wine-session.sh stop  STATE_DIR           end every process the session started
#   wine-session.sh env   STATE_DIR           print "export NAME=value" lines for eval
#
# The language is Windows' display language in the session: ja (the
# default) makes and runs the prefix under ja_JP.UTF-8, en under C.UTF-8,
# where Wine reports English. A state directory keeps one language: its
# prefix is made in it.
#
# STATE_DIR/env holds NAME=value lines: DISPLAY, WINEPREFIX, LANG, LC_ALL,
# WINEDEBUG, WINEDLLOVERRIDES, WINE, WINESERVER and the process ids
# XVFB_PID, XCOMPMGR_PID, WINESERVER_PID. The prefix in STATE_DIR/prefix is
# kept between sessions; delete it to make a fresh one.
set -euo pipefail

usage() { echo "usage: $0 start|stop|env STATE_DIR [ja|en]" >&2; exit 2; }
[ $# -eq 2 ] || [ $# -eq 3 ] || usage
action=$1
state=$2
language=${3:-ja}
case $language in
  ja) session_lang=ja_JP.UTF-8 ;;
  en) session_lang=C.UTF-8 ;;
  *) usage ;;
esac

WINE=/usr/lib/wine/wine64
[ -x "$WINE" ] || WINE=$(command -v wine64 || command -v wine)
WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver)

log() { echo "wine-session: $*" >&2; }

# Reads NAME from the env file, empty when absent.
recorded() { [ -f "$state/env" ] && sed -n "s/^$1=//p" "$state/env" | tail -n 1 || true; }

# True when pid is alive and its command line contains the given word, so a
# recycled process id never gets a signal meant for our process.
alive_as() {
  local pid=$1 word=$2
  [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "$word"
}

# Sends TERM, waits up to two seconds, then KILL.
end_process() {
  local pid=$1 word=$2
  alive_as "$pid" "$word" || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 20); do alive_as "$pid" "$word" || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

wine_env() {
  export DISPLAY=$1 WINEPREFIX="$state/prefix"
  export LANG=$session_lang LC_ALL=$session_lang
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
}

healthy() {
  local display
  display=$(recorded DISPLAY)
  [ -n "$display" ] && alive_as "$(recorded XVFB_PID)" Xvfb && alive_as "$(recorded WINESERVER_PID)" wineserver \
    && DISPLAY=$display xdpyinfo >/dev/null 2>&1
}

start_xvfb() {
  local n pid
  for n in $(seq 90 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -ac </dev/null >"$state/xvfb.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        XVFB_PID=$pid DISPLAY_NAME=":$n"
        return 0
      fi
      alive_as "$pid" Xvfb || break   # lost a race for this display: try the next
      sleep 0.05
    done
    end_process "$pid" Xvfb
  done
  log "no free X display in :90-:99"
  return 1
}

# There is no window manager on the virtual display. Wine then draws the
# window frames itself and stacks its windows itself; left "managed", it
# would wait two seconds for a window manager at every window close.
unmanaged_windows() {
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

start() {
  mkdir -p "$state"
  state=$(cd "$state" && pwd)
  # The tests' pace (how slow starts were) belongs to one run.
  rm -f "$state/pace"
  if healthy && [ "$(recorded LANG)" = "$session_lang" ]; then
    log "reusing the session on $(recorded DISPLAY)"
    return 0
  fi
  [ -f "$state/env" ] && stop
  local t0=$SECONDS
  start_xvfb
  wine_env "$DISPLAY_NAME"

  setsid xcompmgr </dev/null >"$state/xcompmgr.log" 2>&1 &
  local xcompmgr_pid=$!

  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log "creating the Wine prefix $WINEPREFIX (takes about 15 s)"
    "$WINE" wineboot -i </dev/null >"$state/wineboot.log" 2>&1
    unmanaged_windows
    "$WINESERVER" -w
  elif ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg"; then
    unmanaged_windows
    "$WINESERVER" -w
  fi
  # Wine draws the caption buttons with Marlett, which Debian ships in Wine's
  # font folder but Wine only finds in the prefix: without it they show as
  # the letters "0", "1" and "r".
  local marlett=/usr/share/wine/fonts/marlett.ttf
  if [ -f "$marlett" ] && [ ! -f "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf" ]; then
    cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
  # One server for the whole session: programs then start without waiting
  # for a fresh server to load the prefix.
  setsid "$WINESERVER" -f -p </dev/null >"$state/wineserver.log" 2>&1 &
  local wineserver_pid=$!
  # The server is ready once a program can talk to it.
  "$WINE" cmd /c exit </dev/null >/dev/null 2>&1 || true

  cat >"$state/env" <<EOF
DISPLAY=$DISPLAY
WINEPREFIX=$WINEPREFIX
LANG=$LANG
LC_ALL=$LC_ALL
WINEDEBUG=$WINEDEBUG
WINEDLLOVERRIDES=$WINEDLLOVERRIDES
WINE=$WINE
WINESERVER=$WINESERVER
XVFB_PID=$XVFB_PID
XCOMPMGR_PID=$xcompmgr_pid
WINESERVER_PID=$wineserver_pid
EOF
  log "ready on $DISPLAY after $((SECONDS - t0)) s (state in $state)"
}

stop() {
  [ -f "$state/env" ] || return 0
  local display prefix
  display=$(recorded DISPLAY)
  prefix=$(recorded WINEPREFIX)
  if [ -n "$prefix" ] && [ -d "$prefix" ]; then
    # -k ends every Windows program of the prefix and the server itself.
    DISPLAY=$display WINEPREFIX=$prefix "$WINESERVER" -k 2>/dev/null || true
    DISPLAY=$display WINEPREFIX=$prefix timeout 10 "$WINESERVER" -w 2>/dev/null || true
  fi
  end_process "$(recorded WINESERVER_PID)" wineserver
  end_process "$(recorded XCOMPMGR_PID)" xcompmgr
  end_process "$(recorded XVFB_PID)" Xvfb
  rm -f "$state/env"
  log "stopped"
}

print_env() {
  [ -f "$state/env" ] || { log "no session in $state"; exit 1; }
  local line
  while IFS= read -r line; do
    printf 'export %s=%q\n' "${line%%=*}" "${line#*=}"
  done <"$state/env"
}

case $action in
  start) start ;;
  stop) stop ;;
  env) print_env ;;
  *) usage ;;
esac
