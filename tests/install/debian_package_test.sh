#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `make package` builds: its control fields and contents, that lintian
# finds no error and no warning in it, that apt can satisfy its dependencies, and that it
# installs into a scratch root, starts from another folder and uninstalls without leaving a
# file behind.
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
logs=$build/install-logs/debian_package # kept there when a start fails
export PATH=$PATH:/usr/sbin:/sbin # dpkg looks for ldconfig

quietly cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" ||
    fail "cpack cannot build the package"
deb=$(echo "$scratch"/package/quorvane_*.deb)
[ -f "$deb" ] || fail "cpack wrote no quorvane_*.deb"

[ "$(dpkg-deb -f "$deb" Package)" = quorvane ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "not in the section education"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || fail "no dependency on Qt Widgets"
echo "$depends" | grep -q 'fonts-liberation2' || fail "no dependency on the window's fonts"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { exit 1 }' || fail "files not owned by root"
dpkg-deb -c "$deb" | awk '{ sub(/^\.\//, "", $6) } $6 !~ /^usr\// && $6 != "" { exit 1 }' ||
    fail "files outside /usr"
# A new version needs its entry in the changelog.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quorvane/changelog.gz | gunzip \
    >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's latest entry is not the package's version"
lintian_report=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) ||
    fail "lintian finds errors or warnings (the overrides are in packaging/debian):
$lintian_report"
quietly apt-get install --simulate --no-install-recommends "$deb" ||
    fail "apt cannot install the package"

# dpkg installs into a root of its own with its own package database; only root may give the
# files their owner, so elsewhere the package is only unpacked there.
root=$scratch/root
if [ "$(id -u)" -ne 0 ]; then
    dpkg-deb -x "$deb" "$root"
    check_installed_tree "$root/usr"
    start_in_other_folder "$root/usr/bin/quorvane" "$scratch/elsewhere" "$logs/start.log"
    echo "debian package: passed (installation and removal by dpkg are checked as root only)"
    exit 0
fi
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --force-depends --log=/dev/null)
quietly "${dpkg[@]}" --install "$deb" || fail "dpkg cannot install the package"
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Status}' quorvane)" = installed ] ||
    fail "dpkg does not list the package as installed"
check_installed_tree "$root/usr"
start_in_other_folder "$root/usr/bin/quorvane" "$scratch/elsewhere" "$logs/start.log"

quietly "${dpkg[@]}" --purge quorvane || fail "dpkg cannot remove the package"
left=$(find "$root" ! -type d ! -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || fail "files left after removal: $left"
echo "debian package: passed"
