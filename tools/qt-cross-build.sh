# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that cross-build Qt from Debian's own qt6-base source share
# (tools/build-windows-qt.sh, tools/build-web-qt.sh); sourced, not run. The caller sets
#
#   qt_label     the target's name in messages ("Windows", "WebAssembly")
#   qt_kind      the cache folder's middle word ("mingw", "wasm")
#   qt_options   every option Qt's configure step is told (an array)
#   qt_inputs    everything else that makes a build differ (compiler versions, toolchain text)
#   qt_toolchain the text of a CMake toolchain file for Qt's configure step, or nothing; it is
#                written into the build's own folder, so that a resumed build never depends on
#                the clone it began in
#
# and calls qt_cross_build "$@". The result goes to a cache folder outside the clone, named
# after the Qt version and a hash of the options and inputs, and is reused by every later run.
# It is built and installed in a folder of its own and renamed into place only when complete,
# so a failed or cut-off build is never taken as whole; a second run goes on where the first
# stopped, and one build runs at a time. qt_cross_build prints the folder on its last line of
# output; with --path it only prints the folder it would use.

qt_version=6.4.2

# Options that the cross builds share, each placed in a script's own list. No examples, tests or
# benchmarks of Qt itself; moc, rcc and uic from Debian's host Qt.
qt_host_tool_options=(
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
)
# Modules and plugins that the program uses on no platform.
qt_unused_module_options=(
  -DFEATURE_dbus=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
)
# Parts of Core, Gui and Widgets that the program and its tests use on no platform: item views
# and everything made of them (combo boxes, file and font dialogs, calendars), graphics view,
# MDI, docks, tabs, splitters, the other dialogs and widgets nobody opens, PDF and ODF writers,
# animated images, undo stacks, system tray icons, and the calendars of other eras. They make
# no difference to what the program shows; each is a third of an hour less of a cold build.
qt_unused_feature_options=(
  -DFEATURE_itemviews=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_dockwidget=OFF
  -DFEATURE_tabbar=OFF
  -DFEATURE_splitter=OFF
  -DFEATURE_formlayout=OFF
  -DFEATURE_textbrowser=OFF
  -DFEATURE_splashscreen=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_toolbox=OFF
  -DFEATURE_dial=OFF
  -DFEATURE_spinbox=OFF
  -DFEATURE_progressbar=OFF
  -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_scroller=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_movie=OFF
  -DFEATURE_picture=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_standarditemmodel=OFF
  -DFEATURE_filesystemmodel=OFF
  -DFEATURE_proxymodel=OFF
  -DFEATURE_stringlistmodel=OFF
  -DFEATURE_filesystemwatcher=OFF
  -DFEATURE_mimetype=OFF
  -DFEATURE_hijricalendar=OFF
  -DFEATURE_jalalicalendar=OFF
)
# Third-party libraries from Qt's own tree, none of the build machine's.
qt_bundled_library_options=(
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
qt_cache_root="${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}"
qt_jobs="${JOBS:-$(nproc)}"

say() { echo "build-$qt_kind-qt: $*" >&2; }

# The source release of Debian's host Qt, whose moc, rcc and uic must match the cross-built Qt.
qt_debian_version() {
  local version
  version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
  case "$version" in
    "$qt_version"+*) echo "$version" ;;
    *)
      say "Debian's qt6-base-dev $qt_version is needed (found: ${version:-none})"
      return 1
      ;;
  esac
}

# Fetches and unpacks Debian's qt6-base source into $1 (the work folder) once, through apt with a
# state folder of its own: a deb-src line for bookworm that the system's apt setup never sees.
# dpkg-source unpacks it with Debian's patches applied. Prints the source folder.
qt_fetch_source() {
  local work="$1" debian_version="$2"
  local src="$work/qt6-base-${debian_version%-*}"
  if [ ! -f "$src/.unpacked" ]; then
    rm -rf "$src"
    local apt_dir="$work/apt"
    mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial" \
      "$apt_dir/sources.list.d"
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
    local apt_options=(
      -o "Dir::Etc::SourceList=$apt_dir/sources.list"
      -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
      -o "Dir::State=$apt_dir/state"
      -o "Dir::Cache=$apt_dir/cache"
      -o "Debug::NoLocking=1"
      -o "APT::Sandbox::User=root"
    )
    say "fetching the source of qt6-base $debian_version"
    apt-get "${apt_options[@]}" -qq update >&2
    (cd "$work" && apt-get "${apt_options[@]}" -qq source "qt6-base=$debian_version") >&2
    touch "$src/.unpacked"
  fi
  echo "$src"
}

# Runs ninja in $1 with a line of progress every 50 build steps. The compiler's output
# (thousands of warnings inside Qt's own sources) goes to $2; when a step fails, the lines about
# the failure are shown.
qt_ninja_with_progress() {
  local build="$1" log="$2" last=0 status
  set +e
  ninja -C "$build" -j "$qt_jobs" >"$log" 2>&1 &
  local ninja_pid=$!
  while kill -0 "$ninja_pid" 2>/dev/null; do
    sleep 20
    local step
    step="$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 | tr -d '[]')"
    if [ -n "$step" ] && [ $((${step%/*} / 50)) -gt $((last / 50)) ]; then
      say "step $step"
      last="${step%/*}"
    fi
  done
  wait "$ninja_pid"
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    grep -A 12 '^FAILED:' "$log" >&2 || tail -n 40 "$log" >&2
    say "building failed; the whole log is $log; run again to go on where it stopped"
    return 1
  fi
}

# The cache folder for the options and inputs.
qt_cache_folder() {
  local hash
  hash="$(printf '%s\n' "$@" "${qt_inputs[@]}" "${qt_options[@]}" | sha256sum | cut -c1-12)"
  echo "$qt_cache_root/qt-$qt_version-$qt_kind-$hash"
}

# Builds Qt unless cached (see the top of this file). $1 may be --path.
qt_cross_build() {
  local debian_version prefix
  debian_version="$(qt_debian_version)"
  prefix="$(qt_cache_folder "$debian_version")"
  if [ "${1:-}" = --path ]; then
    echo "$prefix"
    return 0
  fi

  mkdir -p "$qt_cache_root"
  # One build at a time per cache folder: a second run waits, then finds the folder complete.
  exec 9>"$prefix.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    say "Qt for $qt_label is cached in $prefix"
    echo "$prefix"
    return 0
  fi

  local work="$prefix.work" staging="$prefix.partial" start src
  rm -rf "$staging"
  mkdir -p "$work"
  start=$(date +%s)
  src="$(qt_fetch_source "$work" "$debian_version")"

  local build="$work/build" toolchain_option=()
  if [ -n "${qt_toolchain:-}" ]; then
    printf '%s\n' "$qt_toolchain" >"$work/toolchain.cmake"
    toolchain_option=(-DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake")
  fi
  say "configuring Qt $qt_version for $qt_label"
  # A compiler launcher from the environment is not used: Qt's precompiled headers defeat it.
  env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
    cmake -S "$src" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_INSTALL_PREFIX="$staging" "${toolchain_option[@]}" \
    "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 40 "$work/configure.log" >&2
    say "configuring failed; the whole log is $work/configure.log"
    return 1
  }
  say "configured in $(($(date +%s) - start)) s"

  say "building with $qt_jobs jobs; the compiler's output goes to $work/build.log"
  qt_ninja_with_progress "$build" "$work/build.log"

  say "installing"
  cmake --install "$build" >"$work/install.log" 2>&1 || {
    tail -n 20 "$work/install.log" >&2
    say "installing failed"
    return 1
  }
  touch "$staging/.complete"
  rm -rf "$prefix"
  mv "$staging" "$prefix"
  # The source and build folders are kept no longer than needed: the install is all that is used.
  rm -rf "$work"
  say "Qt for $qt_label built in $(($(date +%s) - start)) s, in $prefix"
  echo "$prefix"
}
