#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package from a Windows cross build (make windows-package runs it through the build
# target windows_package): in BUILD/windows-package/,
#   quorvane-VERSION-windows-x64.zip        the program's folder, run by unpacking and
#                                           double-clicking quorvane.exe
#   quorvane-VERSION-windows-x64-setup.exe  the installer (NSIS) of the same folder
# The folder holds the installed tree (quorvane.exe beside res\ and the help texts in every
# language), Qt's platform, JPEG and style plugins, every DLL that these import from Qt and the
# MinGW runtime, found by following their imports (x86_64-w64-mingw32-objdump -p), Qt's own
# translations of its standard buttons, qt.conf and the licence.
# Usage: windows-package.sh BUILD VERSION QT_DIR "LANGUAGES" "DLL_DIRS"   (lists with ;)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build=$1
version=$2
qt=$3
IFS=';' read -r -a languages <<<"$4"
IFS=';' read -r -a dll_dirs <<<"$5"

name="quorvane-$version-windows-x64"
out="$build/windows-package"
stage="$out/$name"
rm -rf "$out"
mkdir -p "$out"

cmake --install "$build" --prefix "$stage" --strip >/dev/null

# Qt's plugins that the program loads at run time: the Windows platform, JPEG pictures, the
# native Windows style.
for plugin in platforms/qwindows.dll imageformats/qjpeg.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$stage/$(dirname "$plugin")"
    x86_64-w64-mingw32-strip --strip-unneeded -o "$stage/$plugin" "$qt/plugins/$plugin"
done

# The DLLs imported by what is shipped, as long as a new one comes: each from the first folder of
# DLL_DIRS that has it. DLLs of Windows itself are found in none of them.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
while :; do
    added=0
    while read -r file; do
        for dll in $(imports "$file"); do
            [ -n "$(find "$stage" -maxdepth 1 -iname "$dll")" ] && continue
            for dir in "${dll_dirs[@]}"; do
                if [ -f "$dir/$dll" ]; then
                    x86_64-w64-mingw32-strip --strip-unneeded -o "$stage/$dll" "$dir/$dll"
                    added=1
                    break
                fi
            done
        done
    done < <(find "$stage" -iname '*.exe' -o -iname '*.dll')
    [ "$added" -eq 1 ] || break
done

# Qt finds its plugins beside the program and its translations in translations\.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
mkdir -p "$stage/translations"
for language in "${languages[@]}"; do
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"

(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")

# The installer installs exactly the files of the folder and its uninstaller removes exactly
# those, then each folder where it is empty.
files="$out/files.nsh"
unfiles="$out/unfiles.nsh"
: >"$files"
: >"$unfiles"
while read -r dir; do
    windows_dir='$INSTDIR'${dir#.}
    windows_dir=${windows_dir//\//\\}
    echo "SetOutPath \"$windows_dir\"" >>"$files"
    while read -r file; do
        echo "File \"$stage/${file#./}\"" >>"$files"
        path=${file#./}
        echo "Delete \"\$INSTDIR\\${path//\//\\}\"" >>"$unfiles"
    done < <(cd "$stage" && find "$dir" -mindepth 1 -maxdepth 1 -type f | sort)
done < <(cd "$stage" && find . -type d | sort)
while read -r dir; do
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$unfiles"
done < <(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r)

# Windows wants four numbers in an .exe's version: 1.0 is 1.0.0.0.
version4=$version
while [ "$(tr -cd . <<<"$version4" | wc -c)" -lt 3 ]; do version4+=.0; done
makensis -V2 -NOCD \
    "-DVERSION=$version" "-DVERSION4=$version4" \
    "-DOUTFILE=$out/$name-setup.exe" "-DICON=$build/packaging/windows/quorvane.ico" \
    "-DLICENSE=$stage/LICENSE.txt" "-DFILES=$files" "-DUNFILES=$unfiles" \
    "$root/packaging/windows/quorvane.nsi"
echo "Windows package: $out/$name.zip and $out/$name-setup.exe"
