#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures anew: builds tools/picture_generator in the build folder and
# runs it, which writes the 26 field pictures to run/res/, the board picture (also at double
# density) and the icon to src/chess/window/qt/pictures/ and the icon's smaller sizes to
# packaging/icons/. The drawing is fixed, so a second run writes the same files.
# It also writes preview pictures to PREVIEW_DIR (by default build/picture-preview/): the contact
# sheet of the 26 field pictures at their true size and enlarged four times (contact-sheet.png)
# and the board with the start position as the main window shows it (window.png, corner.png).
# Usage: tools/generate-pictures.sh [PREVIEW_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"

# A new build folder is configured as `make build` configures it (installing the packages first),
# so that a later `make build` does not configure and build everything again.
if [ -f "$build/CMakeCache.txt" ]; then
    "$root/tools/install-deps.sh"
else
    make -s -C "$root" configure BUILD="$build"
fi
cmake --build "$build" --target picture_generator -j "$(nproc)"
preview="${1:-$build/picture-preview}"
QT_QPA_PLATFORM=offscreen "$build/tools/picture_generator/picture_generator" "$root" "$preview"
echo "Contact sheet: $preview/contact-sheet.png"
