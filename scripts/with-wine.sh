#!/usr/bin/env bash
# Usage: with-wine.sh BUILD_FOLDER COMMAND...
# Runs a command with a Wine that is private to the build folder and finds the libraries that the programs need.
set -euo pipefail

build=$(realpath "$1")
shift

WINEPATH=$(<"$build/runtime-folders.txt")
export WINEPATH WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

# One server for the whole command. Started by a test, it would keep that test's output open for seconds.
mkdir -p "$WINEPREFIX"
trap 'wineserver --kill || true' EXIT
wineserver --persistent || true
wine wineboot --init >"$build/wineboot.log" 2>&1 || {
    cat "$build/wineboot.log" >&2
    exit 1
}

"$@"
