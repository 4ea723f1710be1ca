# Wine for the Windows build, sourced by POSIX shell scripts: the set-up every
# run under Wine shares (the loader, the diagnostics kept, the DLLs left out,
# wine_path), used by scripts/windows/wine-run.sh for each test program, and
# the desktop tests' Wine folder and server.
# wine_start FOLDER makes a Wine folder there (a copy of VEXO_WINE_TEMPLATE
# when that names a prepared one, which saves Wine's first start) and keeps
# its server running until wine_stop; wine_program runs a Windows program in it.
# A test with windows starts its X display first: Wine's desktop process comes
# up with wine_start and stays on the display it found then (with none, every
# window a program makes later goes nowhere).

wine64_loader=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver_program=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# Wine's own diagnostics for users (no X display, a missing library) stay on:
# they are what tells why a program under Wine showed nothing. A WINEDEBUG or
# WINEDLLOVERRIDES given by the caller wins.
export WINEDEBUG="${WINEDEBUG:--all,err+winediag}"
# No .NET or Internet Explorer set-up at a new Wine folder's first start.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# wine_path LINUX_PATH: the path as a Windows program sees it (z: is the root).
wine_path() {
  printf 'z:%s' "$1" | tr / '\\'
}

# wine_prepare FOLDER: a new Wine folder whose fonts stand in for Windows' own:
# "Arial" and "MS Sans Serif" are Liberation Sans.
wine_prepare() {
  WINEPREFIX=$1 "$wine64_loader" wineboot -i >/dev/null 2>&1 || return 1
  for face in Arial "MS Sans Serif"; do
    WINEPREFIX=$1 "$wine64_loader" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
      /v "$face" /d "Liberation Sans" /f >/dev/null 2>&1 || return 1
  done
  WINEPREFIX=$1 "$wineserver_program" -w
}

wine_start() {
  if [ -n "${VEXO_WINE_TEMPLATE:-}" ] && [ -d "$VEXO_WINE_TEMPLATE" ]; then
    cp -a "$VEXO_WINE_TEMPLATE" "$1" || return 1
  else
    wine_prepare "$1" || return 1
  fi
  WINEPREFIX=$1
  export WINEPREFIX
  "$wineserver_program" -p
  # Wine's own services start with the first program and live as long as the
  # server: start them here, away from any test's output, which they would
  # otherwise hold open (and a test runner would wait on it).
  "$wine64_loader" wineboot </dev/null >/dev/null 2>&1
  [ -z "${DISPLAY:-}" ] || wine_wait_desktop
}

# wine_wait_desktop: waits (a minute at the most) until Wine's desktop process
# serves the X display. On a busy machine it can come up later than the first
# program wants it, and that program's windows then go nowhere; a program of
# no account (rundll32 makes a window and ends) asks until it is there.
wine_wait_desktop() {
  _wd_deadline=$(( $(date +%s) + 60 ))
  until ! WINEDEBUG=-all,err+winediag "$wine64_loader" rundll32.exe user32.dll,GetDesktopWindow </dev/null 2>&1 \
      | grep -q nodrv_CreateWindow; do
    [ "$(date +%s)" -ge "$_wd_deadline" ] && return 1
    sleep 1
  done
}

wine_program() {
  "$wine64_loader" "$@"
}

wine_stop() {
  [ -n "${WINEPREFIX:-}" ] && "$wineserver_program" -k 2>/dev/null
  return 0
}
