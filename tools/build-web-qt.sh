#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly once per machine: Debian's own qt6-base source, compiled by Debian's
# emscripten, static and without threads, only what Quorvane needs in the browser (Core, Gui,
# Widgets, the wasm platform plugin on OpenGL ES 2, the JPEG plugin). Debian's host Qt supplies
# moc, rcc and uic. The cache, the lock and the renaming into place are
# tools/qt-cross-build.sh's.
#
#   tools/build-web-qt.sh           build unless cached; print the folder
#   tools/build-web-qt.sh --path    only print the folder it would use
#   tools/build-web-qt.sh --emsdk   make the SDK folder (below) and print it
#
# Qt's CMake code for WebAssembly wants an SDK folder shaped as the Emscripten SDK's, named by
# the variable EMSDK: Debian's emscripten is laid out there as links. Qt's build and the
# program's (make web) both use it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/qt-cross-build.sh"
qt_label=WebAssembly
qt_kind=wasm

package_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }
emscripten_version="$(package_version emscripten)"
emsdk="$qt_cache_root/emsdk-debian-${emscripten_version//[^A-Za-z0-9.-]/_}"

# The SDK folder: upstream/emscripten holds links to Debian's emscripten and its commands, and
# .emscripten names that folder as the SDK's root. Made once per emscripten version, in a folder
# of its own renamed into place, so that a build using it never sees it half made.
make_emsdk() {
  [ -f "$emsdk/.emscripten" ] && return 0
  local new="$emsdk.new.$$"
  rm -rf "$new"
  mkdir -p "$new/upstream/emscripten"
  ln -s /usr/share/emscripten/* "$new/upstream/emscripten/"
  for command in emcc em++ emar emranlib em-config; do
    ln -s "/usr/bin/$command" "$new/upstream/emscripten/$command"
  done
  echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$new/.emscripten"
  mv -T "$new" "$emsdk" 2>/dev/null || rm -rf "$new"
}

if [ "${1:-}" = --emsdk ]; then
  mkdir -p "$qt_cache_root"
  make_emsdk
  echo "$emsdk"
  exit 0
fi

qt_options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DCMAKE_BUILD_TYPE=Release
  # Smaller code: the page's download is most of its start.
  -DFEATURE_optimize_size=ON
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_thread=OFF
  "${qt_host_tool_options[@]}"
  # The wasm platform plugin draws through WebGL: it is built only with OpenGL ES 2.
  -DINPUT_opengl=es2
  -DFEATURE_opengles2=ON
  # Qt Test: the tests in the browser build are the core's.
  -DFEATURE_testlib=OFF
  "${qt_unused_module_options[@]}"
  "${qt_unused_feature_options[@]}"
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_fontconfig=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_freetype=ON
  "${qt_bundled_library_options[@]}"
)
qt_inputs=(
  "emscripten $emscripten_version"
  "clang $(package_version clang-14)"
  "lld $(package_version lld-14)"
  "binaryen $(package_version binaryen)"
)

if [ "${1:-}" != --path ]; then
  mkdir -p "$qt_cache_root"
  make_emsdk
fi
# Emscripten's JavaScript optimiser needs acorn, which Debian's node-acorn puts where this
# machine's node may not look. Emscripten's commands start Debian's own python3 directly: each
# compile step is one, and a python3 found first on the PATH (a version manager's stand-in)
# can cost more than the step.
export EMSDK="$emsdk"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EMSDK_PYTHON=/usr/bin/python3
qt_cross_build "$@"
