#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshot that README.md shows: builds the helper tools/screenshot in the build
# folder and runs it under Xvfb in the run folder, where it opens the program's main window in
# "Game opening" with the pawn on e2 selected and saves the window as it paints itself.
# Usage: tools/screenshot.sh [OUTPUT.png [MODE_ITEM]]   (default docs/screenshot.png, the
# game opening); tools/screenshot.sh --modes writes one screenshot of each mode into
# docs/modes/. The windows speak English, or the language SCREENSHOT_LANGUAGE names ("ar").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
modes=(mChessSetup mChessPieces mChessCastling mChessBegin mChessGame)

# Configured as `make build` configures it (installing the packages first), so that a later
# `make build` does not configure and build everything again.
make -s -C "$root" configure BUILD="$build" >/dev/null
cmake --build "$build" --target quorvane_screenshot -j "$(nproc)"
shoot() {
    mkdir -p "$(dirname "$1")"
    LANG="${SCREENSHOT_LANGUAGE:-C}.UTF-8" LANGUAGE= LC_ALL= LC_MESSAGES= \
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
        "$build/tools/screenshot/quorvane_screenshot" "$root/run" "$1" "$2"
    echo "Screenshot: $1"
}
if [ "${1:-}" = --modes ]; then
    for mode in "${modes[@]}"; do shoot "$root/docs/modes/$mode.png" "$mode"; done
else
    shoot "$(realpath -m "${1:-$root/docs/screenshot.png}")" "${2:-mChessBegin}"
fi
