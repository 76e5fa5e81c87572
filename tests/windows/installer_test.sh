#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, as a parent would use it but silently (/S): it installs the
# program into Program Files with a shortcut in the Start menu's folder Quorvane and an entry
# under "Apps"; the shortcut starts the program in the installation folder, which shows its
# window with the pictures from res\ (program_window_check); the uninstaller then leaves nothing
# behind: no file outside Windows' own folder and the temporary folders differs from before, the
# entry is gone, and so is every key that the installer added to the machine's Software key.
# Runs on a Wine desktop (wine_desktop.sh).
# Usage: installer_test.sh SETUP.exe program_window_check.exe
set -uo pipefail
setup=$1
check=$2
drive="$WINEPREFIX/drive_c"
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'
folder="$drive/Program Files/Quorvane"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quorvane\Quorvane.lnk'
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -f "$setup" ] || { echo "FAIL: no installer $setup (make windows-package)" >&2; exit 1; }

# Every file and folder of drive C: outside Windows' own folder and the temporary folders.
files() {
    (cd "$drive" && find . -path ./windows -prune -o -ipath '*/temp' -prune -o -print | sort)
}
# The keys directly below the machine's Software key.
software_keys() { wine reg query 'HKLM\Software' | tr -d '\r' | grep -i '^HKEY' | sort; }
before=$(files)
keys_before=$(software_keys)

echo "$(date +%T) installing"; wine "$setup" /S || fail "the installer failed"
wineserver -w
[ -f "$folder/quorvane.exe" ] || fail "no quorvane.exe in $folder"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller in $folder"
wine reg query "$entry" >/dev/null 2>&1 || fail "no entry $entry"
wine "$check" --shortcut "$shortcut" || fail "the program from the Start menu shortcut"

echo "$(date +%T) uninstalling"; wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs as a copy of itself and ends after the files are gone: wait for it.
wineserver -w
left=$(diff <(echo "$before") <(files) | sed -n 's/^> //p')
[ -z "$left" ] || fail "left after uninstalling: $left"
gone=$(diff <(echo "$before") <(files) | sed -n 's/^< //p')
[ -z "$gone" ] || fail "gone after uninstalling: $gone"
if wine reg query "$entry" >/dev/null 2>&1; then fail "the entry $entry is left"; fi
keys_left=$(diff <(echo "$keys_before") <(software_keys) | sed -n 's/^> //p')
[ -z "$keys_left" ] || fail "registry keys left after uninstalling: $keys_left"

[ $failures -eq 0 ] && echo "installer: passed"
