#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest in the Windows cross build folder ($1; further arguments go to ctest) under one
# Wine server kept running for the whole run, so that each test program starts in well under a
# second instead of bringing Wine up anew. The Wine settings are those of the build folder
# (cmake/windows-wine.cmake): headless, quiet, the prefix inside the build folder. The tests that
# need a display run in a Wine prefix of their own (tests/windows/wine_desktop.sh).
set -euo pipefail
build="$(cd "$1" && pwd)"
shift

source "$build/wine-env.sh"
export DISPLAY=

# A new prefix is set up once; then the server that setting it up started is waited out, so that
# the persistent one below is the only one.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Setting up the Wine prefix $WINEPREFIX"
  wine wineboot --init
fi
wineserver --wait
# Persistent for 30 seconds after the last program ends; stopped below in any case.
wineserver --persistent=30
# Wine's own background programs (services, devices) are started here, outside ctest: started
# by a test program, they would end with it, and every test would start them again.
wine cmd /c exit

# A test program that fails is started once more: on a fresh prefix Wine once failed to start one
# (it ended within 40 ms without a word, and passed on every later run). The same tests run
# natively in `make test`, `make sanitize` and `make release-check` with one try each.
status=0
(cd "$build" && ctest --repeat until-pass:2 "$@") || status=$?
wineserver --kill || true
exit "$status"
