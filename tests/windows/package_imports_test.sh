#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows zip as a user unpacks it: every DLL that a shipped .exe or .dll imports lies in the
# program's folder (where Windows looks first) or is part of every 64-bit Windows; every DLL in
# the program's folder is imported by something shipped (no DLL is shipped by guesswork); and
# the program's run-time files, the help texts of every language, Qt's plugins and Qt's
# catalogues of every language that Debian's Qt translates (in QT_TRANSLATIONS) are there.
# Usage: package_imports_test.sh QUORVANE-VERSION-windows-x64.zip "LANGUAGES" QT_TRANSLATIONS
#        (LANGUAGES separated by ;)
set -euo pipefail
zip=$1
IFS=';' read -r -a languages <<<"$2"
qt_translations=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -f "$zip" ] || { echo "FAIL: no package $zip (make windows-package)" >&2; exit 1; }
(cd "$scratch" && cmake -E tar xf "$zip")
top="$scratch/$(basename "$zip" .zip)"
[ -f "$top/quorvane.exe" ] || { echo "FAIL: no quorvane.exe in the zip's folder" >&2; exit 1; }

# DLLs of Windows itself (Windows 10 and later, 64-bit), lower case.
system_dlls=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll
 d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll mpr.dll
 netapi32.dll ole32.dll oleaut32.dll rpcrt4.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll
 user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll "
# One space between names, so that each name is found as " name ".
system_dlls=" $(tr -s '[:space:]' ' ' <<<"$system_dlls") "

imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'; }

declare -A shipped imported
while read -r dll; do shipped[$(basename "$dll" | tr 'A-Z' 'a-z')]=1; done \
    < <(find "$top" -maxdepth 1 -iname '*.dll')

while read -r file; do
    for dll in $(imports "$file"); do
        imported[$dll]=1
        if [ -z "${shipped[$dll]:-}" ] && [[ "$system_dlls" != *" $dll "* ]] &&
            [[ "$dll" != api-ms-win-* ]]; then
            fail "${file#"$top"/} imports $dll, which is neither shipped nor part of Windows"
        fi
    done
done < <(find "$top" -iname '*.exe' -o -iname '*.dll')

for dll in "${!shipped[@]}"; do
    [ -n "${imported[$dll]:-}" ] || fail "$dll is shipped but nothing imports it"
done

expected=(platforms/qwindows.dll imageformats/qjpeg.dll styles/qwindowsvistastyle.dll
    qt.conf LICENSE.txt quick.txt chess.txt help.txt)
for language in "${languages[@]}"; do
    expected+=("$language/quick.txt" "$language/chess.txt" "$language/help.txt")
    if [ -f "$qt_translations/qtbase_$language.qm" ]; then
        expected+=("translations/qtbase_$language.qm")
    fi
done
for file in "${expected[@]}"; do
    [ -f "$top/$file" ] || fail "the package has no $file"
done
pictures=$(find "$top/res" -name '*.jpg' | wc -l)
[ "$pictures" -eq 26 ] || fail "the package has $pictures pictures in res, not 26"

[ $failures -eq 0 ] && echo "package imports: passed"
