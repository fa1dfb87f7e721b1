#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the build's own Wine prefix, made on first
# use: quiet, UTF-8, with Wine's sound driver off.
#   wine-run.sh PREFIX PROGRAM.exe ARGS...
#   wine-run.sh PREFIX                      (only makes the prefix)
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=-all LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/.made" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.made" ]; then
      rm -rf "$WINEPREFIX"
      DISPLAY= wine wineboot --init >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
      wineserver --wait
      touch "$WINEPREFIX/.made"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# One server for the whole test run, rather than one started and ended for each program: it
# stays 30 s after its last program and then ends by itself. A server started here gets Wine's
# services at once, with no output of ours: started by the program below they would hold its
# stdout open for as long as they run, and ctest would wait for them.
if wineserver -p30 </dev/null >/dev/null 2>&1; then
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
[ $# -eq 0 ] && exit 0
exec wine "$@"
