#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows once per machine: Debian's own qt6-base source, cross-built with
# MinGW-w64, only what Quorvane needs (Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins, the JPEG plugin and the Windows styles). Debian's host Qt supplies moc, rcc
# and uic. The cache, the lock and the renaming into place are tools/qt-cross-build.sh's.
#
#   tools/build-windows-qt.sh           build unless cached; print the folder
#   tools/build-windows-qt.sh --path    only print the folder it would use
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/qt-cross-build.sh"
qt_label=Windows
qt_kind=mingw

# Everything Qt's configure step is told. Any change here gives a new cache folder.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  "${qt_host_tool_options[@]}"
  # Debian's repack has no src/3rdparty/wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
  # No OpenGL at all: the windows platform plugin only compiles then with dynamicgl off too.
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  "${qt_unused_module_options[@]}"
  "${qt_unused_feature_options[@]}"
  # Direct2D stays on for what Qt Gui builds with it (the DirectWrite font engine and font
  # database, which the windows platform plugin needs), but not its own platform plugin.
  -DFEATURE_direct2d=ON
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  # FreeType, from Qt's own tree as every third-party library, stays on: the offscreen platform
  # plugin, which the window tests use, is built only with it.
  -DFEATURE_freetype=ON
  "${qt_bundled_library_options[@]}"
)

# The cross compiler: Debian's MinGW-w64 with the posix thread model (std::thread, std::mutex),
# as the project's own Windows build names it. Its settings, without comments and blank lines,
# are part of the cache folder's name: a change of a comment builds no new Qt.
toolchain="$(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$here/../cmake/mingw-w64-x86_64.cmake")"
compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)"
qt_toolchain="$toolchain"
qt_inputs=("$compiler_version" "$toolchain")
qt_cross_build "$@"
