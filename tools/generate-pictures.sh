#!/usr/bin/env bash
# Draws the program's pictures anew: builds tools/picture_generator in the build folder and
# runs it, which writes the 26 field pictures to run/res/, the board picture (also at double
# density) and the icon to src/chess/window/qt/pictures/ and the icon's smaller sizes to
# packaging/icons/. The drawing is fixed, so a second run writes the same files.
# Usage: tools/generate-pictures.sh [PREVIEW_DIR]   (PREVIEW_DIR: also write preview pictures)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"

"$root/tools/install-deps.sh"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target picture_generator -j "$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/tools/picture_generator/picture_generator" "$root" "$@"
