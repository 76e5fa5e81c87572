#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND on a Windows desktop as Wine gives one: a display of its own (Xvfb, 1920 x 1080)
# with a window manager (openbox), in a Wine prefix of the build folder that sees only named
# fonts (a font set of tests/support/font_sets.cmake, handed to Wine's fontconfig). Wine's
# settings otherwise are those of the build folder (BUILD/wine-env.sh), less the font folder of
# the offscreen platform. QUORVANE_WINE_FONTS chooses the prefix:
#   (unset)  BUILD/wineprefix-desktop: the program's families (font set wine-program) under the
#            names of Windows' own, by Wine's font replacements: Liberation Sans for Arial,
#            Liberation Mono for Consolas (the same widths), DejaVu Sans for the system's window
#            family (Tahoma, as Wine names it; Segoe UI on Windows), and for the scripts the
#            families that the Linux build names for them (src/common/qt/program_fonts.cpp);
#   missing  BUILD/wineprefix-desktop-missing-fonts: a Windows without Arial and Consolas, a
#            desktop's fonts (font set wine-desktop), DejaVu Sans for the system's window family;
#   plain    BUILD/wineprefix-desktop-plain: a new user's Wine, the same fonts and no
#            replacement at all (Wine's Debian package brings no fonts of its own).
# Usage: wine_desktop.sh BUILD COMMAND...   (e.g. wine program.exe)
set -euo pipefail
build=$(cd "$1" && pwd)
shift

if [ -z "${QUORVANE_WINE_DESKTOP:-}" ]; then
    exec env QUORVANE_WINE_DESKTOP=1 xvfb-run -a -s "-screen 0 1920x1080x24" \
        bash "$0" "$build" "$@"
fi

source "$build/wine-env.sh"
case "${QUORVANE_WINE_FONTS:-}" in
"")
    export WINEPREFIX="$build/wineprefix-desktop"
    fonts=wine-program
    replacements=("Arial=Liberation Sans" "Consolas=Liberation Mono" "Tahoma=DejaVu Sans"
        "Microsoft YaHei UI=WenQuanYi Micro Hei" "NSimSun=Noto Sans Mono CJK SC"
        "Yu Gothic UI=IPAPGothic" "MS Gothic=IPAGothic" "Nirmala UI=FreeSans")
    ;;
missing)
    export WINEPREFIX="$build/wineprefix-desktop-missing-fonts"
    fonts=wine-desktop
    replacements=("Tahoma=DejaVu Sans")
    ;;
plain)
    export WINEPREFIX="$build/wineprefix-desktop-plain"
    fonts=wine-desktop
    replacements=()
    ;;
*)
    echo "unknown QUORVANE_WINE_FONTS: $QUORVANE_WINE_FONTS" >&2
    exit 2
    ;;
esac
export FONTCONFIG_FILE="$build/font-sets/$fonts.conf"
unset QT_QPA_FONTDIR

# The window manager first, so that Wine's windows are managed from the start.
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

finish() {
    wineserver -k 2>/dev/null || true
    kill "$openbox_pid" 2>/dev/null || true
}
trap finish EXIT

# A prefix is set up anew whenever its fonts change (Wine keeps what it once read of the fonts
# in the prefix's registry): set up, then the font replacements, then written to disk.
stamp="$fonts; ${replacements[*]}"
if [ "$(cat "$WINEPREFIX/.quorvane-fonts" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    for replacement in "${replacements[@]}"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" \
            /t REG_SZ /d "${replacement#*=}" /f >/dev/null 2>&1
    done
    wineserver -w
    echo "$stamp" >"$WINEPREFIX/.quorvane-fonts"
fi

quorvane_hand_qt_settings_to_wine
"$@"
