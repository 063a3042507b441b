#!/usr/bin/env bash
# A private 32-bit Wine under build/, for running the i686 programs on a
# 64-bit-only kernel without touching the system's Wine.
#
#   scripts/i686-wine.sh [DIR]     make it (default build/i686-wine), or
#                                  check and reuse the one already there
#
# This kernel cannot execute 32-bit code, and Debian's wine32:i386 installed
# system-wide breaks /usr/bin/wine for 64-bit programs. So nothing is
# installed: wine32:i386 of the system wine64's version and its i386
# libraries are downloaded with a private apt state (its own lists, cache
# and an empty dpkg status, architecture i386) and unpacked with dpkg-deb
# into DIR/root; qemu-user 10 from bookworm-backports (the bookworm 7.2
# build costs about a minute of CPU per Wine process start) is unpacked the
# same way and runs the 32-bit Wine loader. dpkg never hears of i386.
#
# Afterwards DIR holds:
#   bin/wine     the 32-bit Wine: runs an i686 program (not for wine --version)
#   env          NAME=value lines the wrapper sets (prefix, server, locale...)
#   prefix/      a 32-bit Wine prefix made under ja_JP.UTF-8, as the test
#                sessions' prefixes are, so the Japanese captions render
# The wineserver is the system's 64-bit one: it serves 32-bit clients as
# well, and runs at native speed.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build/i686-wine}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root=$dir/root
apt=$dir/apt
qemu=$dir/qemu-i386
prefix=$dir/prefix
WINE64=/usr/lib/wine/wine64
WINESERVER64=/usr/lib/wine/wineserver64

log() { echo "i686-wine: $*" >&2; }
die() { log "$*"; exit 1; }

[ -x "$WINE64" ] && [ -x "$WINESERVER64" ] || die "the system's wine64 is missing: run scripts/setup.sh"
wine_version=$(dpkg-query -W -f='${Version}' wine64)

# The system must stay as it was: no i386 architecture, no wine32.
system_untouched() {
  if dpkg --print-foreign-architectures | grep -qx i386; then
    die "dpkg has the i386 architecture: this script never adds it; the system's Wine may be broken"
  fi
  if dpkg-query -W -f='${Status}' wine32 2>/dev/null | grep -q "install ok installed"; then
    die "wine32 is installed system-wide, which breaks /usr/bin/wine for 64-bit programs"
  fi
}

# The system's Wine still runs 64-bit programs (in a 64-bit prefix of our own,
# made once).
system_wine_runs() {
  /usr/bin/wine --version >/dev/null 2>&1 || die "/usr/bin/wine --version fails"
  local answer
  answer=$(WINEPREFIX=$dir/prefix64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" DISPLAY= \
    timeout 300 "$WINE64" cmd /c echo 64-bit-runs </dev/null 2>/dev/null | tr -d '\r' || true)
  WINEPREFIX=$dir/prefix64 timeout 30 "$WINESERVER64" -w || true
  [ "$answer" = "64-bit-runs" ] || die "the system's wine64 no longer runs a 64-bit program (cmd.exe said '$answer')"
}

download() {
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d" "$apt/preferences.d" "$dir/debs"
  : >"$apt/status"
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$apt/sources.list" <<EOF
deb [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
deb [signed-by=$keyring] http://deb.debian.org/debian bookworm-backports main
EOF
  cat >"$apt/apt.conf" <<EOF
Dir::State "$apt";
Dir::State::Lists "$apt/lists";
Dir::State::status "$apt/status";
Dir::Cache "$apt/cache";
Dir::Cache::Archives "$apt/archives";
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::Etc::Preferences "$apt/preferences";
Dir::Etc::PreferencesParts "$apt/preferences.d";
APT::Architecture "i386";
APT::Architectures { "i386"; "amd64"; };
APT::Install-Recommends "false";
Acquire::Languages "none";
APT::Sandbox::User "root";
Debug::NoLocking "true";
EOF
  [ "$(id -u)" -eq 0 ] || sed -i '/APT::Sandbox::User/d' "$apt/apt.conf"
  export APT_CONFIG=$apt/apt.conf
  log "downloading wine32:i386 $wine_version and its i386 libraries, and qemu-user from bookworm-backports"
  apt-get -q update >"$dir/apt-update.log" 2>&1 || { cat "$dir/apt-update.log" >&2; die "apt-get update failed"; }
  # With an empty status every dependency is downloaded: the whole i386 closure.
  apt-get -q -y -d install "wine32:i386=$wine_version" "libwine:i386=$wine_version" >"$dir/apt-download.log" 2>&1 \
    || { tail -20 "$dir/apt-download.log" >&2; die "no wine32:i386 of version $wine_version to download"; }
  local qemu_version
  qemu_version=$(apt-cache madison qemu-user:amd64 | awk -F'|' '/bookworm-backports/ {gsub(/ /, "", $2); print $2; exit}')
  case $qemu_version in
    *:10.* | *:1[1-9].* | 10.* | 1[1-9].*) ;;
    *) die "no qemu-user 10 or later in bookworm-backports (found '${qemu_version:-none}')" ;;
  esac
  (cd "$dir/debs" && apt-get -q download "qemu-user:amd64=$qemu_version" >>"$dir/apt-download.log" 2>&1) \
    || die "qemu-user $qemu_version did not download"
  unset APT_CONFIG
}

unpack() {
  rm -rf "$root" "$dir/qemu-unpacked"
  mkdir -p "$root"
  local deb
  for deb in "$apt"/archives/*.deb; do dpkg-deb -x "$deb" "$root"; done
  dpkg-deb -x "$dir"/debs/qemu-user_*.deb "$dir/qemu-unpacked"
  cp "$dir/qemu-unpacked/usr/bin/qemu-i386" "$qemu"
  rm -rf "$dir/qemu-unpacked"
  "$qemu" --version | head -n 1 >&2

  # What the maintainer scripts would have done. libwine's: the builtin
  # zlib1.dll, made from mingw's by marking its DOS stub as a Wine builtin.
  local in out
  in=$(ls "$root"/usr/i686-w64-mingw32/lib/zlib*.dll)
  out=$root/usr/lib/i386-linux-gnu/wine/i386-windows/$(basename "$in")
  { head -c 64 "$in"; printf 'Wine builtin DLL'; printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'; tail -c +97 "$in"; } >"$out"
  # libc's: the dynamic linker's cache of the private root.
  printf 'include /etc/ld.so.conf.d/*.conf\n' >"$root/etc/ld.so.conf"
  ldconfig -r "$root"

  # qemu looks a path up in the root first and on the host second. Fonts
  # come from the host (the Noto CJK and Wine fonts the tests expect) with
  # a cache of the 32-bit fontconfig's own, not the system's.
  rm -rf "$root/etc/fonts" "$root/usr/share/fonts"
  mkdir -p "$dir/fontconfig-cache"
  cat >"$dir/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>$dir/fontconfig-cache</cachedir>
</fontconfig>
EOF

  # Wine starts every new process through "wine-preloader" (or
  # "wine64-preloader") beside its loader, ignoring WINELOADER: here those
  # hand 32-bit processes to qemu and 64-bit ones to the system's wine64.
  # Their first argument is the loader, the rest the program's command line.
  cat >"$root/usr/lib/wine/wine-preloader" <<EOF
#!/bin/sh
exec "$qemu" -L "$root" "\$@"
EOF
  cat >"$root/usr/lib/wine/wine64-preloader" <<EOF
#!/bin/sh
shift
exec "$WINE64" "\$@"
EOF
  chmod +x "$root/usr/lib/wine/wine-preloader" "$root/usr/lib/wine/wine64-preloader"
}

write_wrapper() {
  mkdir -p "$dir/bin"
  cat >"$dir/env" <<EOF
WINEPREFIX=$prefix
WINEARCH=win32
WINESERVER=$WINESERVER64
WINELOADERNOEXEC=1
WINEDEBUG=-all
WINEDLLOVERRIDES=mscoree=;mshtml=
LANG=ja_JP.UTF-8
LC_ALL=ja_JP.UTF-8
FONTCONFIG_FILE=$dir/fonts.conf
EOF
  # A caller's own prefix and debug channels win; the locale, the server
  # and the rest are always these.
  {
    echo '#!/bin/sh'
    echo '# The private 32-bit Wine (made by scripts/i686-wine.sh).'
    local name value
    while IFS='=' read -r name value; do
      case $name in
        WINEPREFIX | WINEDEBUG | WINEDLLOVERRIDES) printf 'export %s="${%s-%s}"\n' "$name" "$name" "$value" ;;
        *) printf 'export %s="%s"\n' "$name" "$value" ;;
      esac
    done <"$dir/env"
    printf 'exec "%s" -L "%s" "%s" "$@"\n' "$qemu" "$root" "$root/usr/lib/wine/wine"
  } >"$dir/bin/wine"
  chmod +x "$dir/bin/wine"
}

make_prefix() {
  rm -rf "$prefix"
  log "making the 32-bit prefix $prefix (about half a minute)"
  # No X display: wineboot needs none, and a left-over DISPLAY of the caller
  # must not pop windows up on it.
  DISPLAY= WINEPREFIX=$prefix "$dir/bin/wine" wineboot -i </dev/null >"$dir/wineboot.log" 2>&1 \
    || { tail -20 "$dir/wineboot.log" >&2; die "wineboot -i failed"; }
  WINEPREFIX=$prefix timeout 120 "$WINESERVER64" -w
  grep -q '#arch=win32' "$prefix/system.reg" || die "the prefix is not a 32-bit one"
  # Without a window manager Wine waits two seconds for one at every window
  # close unless its windows are unmanaged (as in scripts/wine-session.sh).
  DISPLAY= WINEPREFIX=$prefix "$dir/bin/wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
    </dev/null >/dev/null 2>&1
  WINEPREFIX=$prefix timeout 60 "$WINESERVER64" -w
  grep -q '^"Managed"="N"' "$prefix/user.reg" || die "the prefix did not take the unmanaged-windows setting"
  # Caption buttons are drawn with Marlett, which Wine finds only in the prefix.
  local marlett=/usr/share/wine/fonts/marlett.ttf
  [ -f "$marlett" ] && cp "$marlett" "$prefix/drive_c/windows/Fonts/"
  return 0
}

version_matches() {
  local deb got
  deb=$(ls "$apt"/archives/wine32_*_i386.deb 2>/dev/null | head -n 1)
  [ -n "$deb" ] || return 1
  got=$(dpkg-deb -f "$deb" Version)
  [ "$got" = "$wine_version" ] || { log "the private wine32 is $got, the system's wine64 $wine_version"; return 1; }
}

system_untouched
t0=$SECONDS
if [ -f "$dir/ready" ] && version_matches && [ -x "$qemu" ] && [ -x "$dir/bin/wine" ] \
   && [ -f "$prefix/system.reg" ]; then
  log "reusing $dir"
else
  rm -f "$dir/ready"
  version_matches && [ -d "$root/usr/lib/wine" ] && [ -x "$qemu" ] || { download; unpack; }
  version_matches || die "the downloaded wine32 does not match the system's wine64 $wine_version"
  write_wrapper
  make_prefix
  touch "$dir/ready"
  log "made in $((SECONDS - t0)) s"
fi
system_untouched
system_wine_runs
