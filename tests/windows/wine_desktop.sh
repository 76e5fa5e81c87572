#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND on a Windows desktop as Wine gives one: a display of its own (Xvfb, 1920 x 1080)
# with a window manager (openbox), and the Wine prefix BUILD/wineprefix-desktop, where Wine's
# font replacements give Liberation Sans for Arial and Liberation Mono for Consolas, as Windows
# has them (the same widths). Wine's settings otherwise are those of the build folder
# (BUILD/wine-env.sh), less the font folder of the offscreen platform. With
# QUORVANE_WINE_FONTS=missing the prefix is BUILD/wineprefix-desktop-missing-fonts: a Windows
# that lacks Arial and Consolas, whose own window family (Tahoma, as Wine names it; Wine's
# Debian package brings no fonts) is DejaVu Sans.
# Usage: wine_desktop.sh BUILD COMMAND...   (e.g. wine program.exe)
set -euo pipefail
build=$(cd "$1" && pwd)
shift

if [ -z "${QUORVANE_WINE_DESKTOP:-}" ]; then
    exec env QUORVANE_WINE_DESKTOP=1 xvfb-run -a -s "-screen 0 1920x1080x24" \
        bash "$0" "$build" "$@"
fi

source "$build/wine-env.sh"
export WINEPREFIX="$build/wineprefix-desktop"
replacements=("Arial=Liberation Sans" "Consolas=Liberation Mono")
if [ "${QUORVANE_WINE_FONTS:-}" = missing ]; then
    export WINEPREFIX="$build/wineprefix-desktop-missing-fonts"
    replacements=("Tahoma=DejaVu Sans")
fi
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

# A new prefix, once: set up, then the font replacements, then written to disk.
if [ ! -f "$WINEPREFIX/.fonts-replaced" ]; then
    wine wineboot --init >/dev/null 2>&1
    for replacement in "${replacements[@]}"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" \
            /t REG_SZ /d "${replacement#*=}" /f >/dev/null 2>&1
    done
    wineserver -w
    touch "$WINEPREFIX/.fonts-replaced"
fi

quorvane_hand_qt_settings_to_wine
"$@"
