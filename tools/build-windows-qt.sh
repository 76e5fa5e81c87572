#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows once per machine: Debian's own qt6-base source, cross-built with
# MinGW-w64, only what Quorvane needs (Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins, the JPEG plugin and the Windows styles). Debian's host Qt supplies moc, rcc
# and uic.
#
# The result goes to a cache folder outside the clone, named after the Qt version and a hash of
# the build options, and is reused by every later run. It is built and installed in a folder of
# its own and renamed into place only when complete, so a failed or cut-off build is never taken
# as whole. Prints the folder on its last line of output.
#
#   tools/build-windows-qt.sh           build unless cached; print the folder
#   tools/build-windows-qt.sh --path    only print the folder it would use
set -euo pipefail

qt_version=6.4.2
# The source release of Debian's host Qt, whose moc, rcc and uic must match it.
debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
case "$debian_version" in
  "$qt_version"+*) ;;
  *)
    echo "build-windows-qt: Debian's qt6-base-dev $qt_version is needed (found: ${debian_version:-none})" >&2
    exit 1
    ;;
esac
cache_root="${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}"
jobs="${JOBS:-$(nproc)}"

# Everything Qt's configure step is told. Any change here gives a new cache folder.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  # Debian's repack has no src/3rdparty/wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
  # No OpenGL at all: the windows platform plugin only compiles then with dynamicgl off too.
  -DINPUT_opengl=no
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  # Modules and plugins the program does not use.
  -DFEATURE_dbus=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  # Direct2D stays on for what Qt Gui builds with it (the DirectWrite font engine and font
  # database, which the windows platform plugin needs), but not its own platform plugin.
  -DFEATURE_direct2d=ON
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  # Third-party libraries from Qt's own tree. FreeType stays on: the offscreen platform plugin,
  # which the window tests use, is built only with it.
  -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# The cross compiler: Debian's MinGW-w64 with the posix thread model (std::thread, std::mutex),
# as the project's own Windows build names it. Its settings, without comments and blank lines,
# are part of the cache folder's name: a change of a comment builds no new Qt.
root="$(cd "$(dirname "$0")/.." && pwd)"
toolchain_file="$root/cmake/mingw-w64-x86_64.cmake"
toolchain="$(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$toolchain_file")"

compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)"
hash="$(printf '%s\n' "$debian_version" "$compiler_version" "$toolchain" "${qt_options[@]}" |
  sha256sum | cut -c1-12)"
name="qt-$qt_version-mingw-$hash"
prefix="$cache_root/$name"

if [ "${1:-}" = --path ]; then
  echo "$prefix"
  exit 0
fi

say() { echo "build-windows-qt: $*" >&2; }

mkdir -p "$cache_root"
# One build at a time per cache: a second run waits, then finds the folder complete.
exec 9>"$cache_root/$name.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
  say "Qt for Windows is cached in $prefix"
  echo "$prefix"
  exit 0
fi

work="$cache_root/$name.work"
staging="$cache_root/$name.partial"
rm -rf "$staging"
mkdir -p "$work"
start=$(date +%s)

# The source, through apt with a state folder of its own: a deb-src line for bookworm that the
# system's apt setup never sees. dpkg-source unpacks it with Debian's patches applied.
src="$work/qt6-base-${debian_version%-*}"
if [ ! -f "$src/.unpacked" ]; then
  rm -rf "$src"
  apt_dir="$work/apt"
  mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial" \
    "$apt_dir/sources.list.d"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
  apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State=$apt_dir/state"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=root"
  )
  say "fetching the source of qt6-base $debian_version"
  apt-get "${apt_options[@]}" -qq update
  (cd "$work" && apt-get "${apt_options[@]}" -qq source "qt6-base=$debian_version") >&2
  touch "$src/.unpacked"
fi

build="$work/build"
# A copy of the toolchain file, so that a resumed build never depends on the clone it began in.
cp "$toolchain_file" "$work/toolchain.cmake"
say "configuring Qt $qt_version for Windows (x86_64, MinGW-w64)"
# A compiler launcher from the environment is not used: Qt's precompiled headers defeat it.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
  cmake -S "$src" -B "$build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$staging" \
  "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  say "configuring failed; the whole log is $work/configure.log"
  exit 1
}

# Progress: one line every 50 build steps. The compiler's output (thousands of warnings inside
# Qt's own sources) goes to a log; when a step fails, the lines about the failure are shown.
say "building with $jobs jobs; the compiler's output goes to $work/build.log"
set +e
ninja -C "$build" -j "$jobs" >"$work/build.log" 2>&1 &
ninja_pid=$!
while kill -0 "$ninja_pid" 2>/dev/null; do
  sleep 20
  grep -o '^\[[0-9]*/[0-9]*\]' "$work/build.log" | tail -n 1 | tr -d '[]' |
    awk -v last="${last:-0}" -F/ '{ if (int($1 / 50) > int(last / 50)) print "build-windows-qt: step " $0 }' >&2
  last="$(grep -o '^\[[0-9]*/' "$work/build.log" | tail -n 1 | tr -d '[/')"
done
wait "$ninja_pid"
status=$?
set -e
if [ "$status" -ne 0 ]; then
  grep -A 12 '^FAILED:' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
  say "building failed; the whole log is $work/build.log; run again to go on where it stopped"
  exit 1
fi

say "installing"
cmake --install "$build" >"$work/install.log" 2>&1 || {
  tail -n 20 "$work/install.log" >&2
  say "installing failed"
  exit 1
}
touch "$staging/.complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
# The source and build folders are kept no longer than needed: the install is all that is used.
rm -rf "$work"
say "Qt for Windows built in $(($(date +%s) - start)) s, in $prefix"
echo "$prefix"
