#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into an unusual prefix: the tree is complete and valid, and the launcher,
# called through a symbolic link from another folder, finds the pictures and help texts.
# Usage: install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
logs=$build/install-logs/install_tree # kept there when a start fails

prefix=$scratch/opt/quorvane
cmake --install "$build" --prefix "$prefix" >/dev/null
check_installed_tree "$prefix"

mkdir "$scratch/links"
ln -s ../opt/quorvane/bin/quorvane "$scratch/links/quorvane"
start_in_other_folder "$scratch/links/quorvane" "$scratch/elsewhere" "$logs/start.log"

# Without the launcher, the program started in a folder without its data reports the first
# missing picture in its error box: the check above would have seen that.
mkdir "$scratch/empty"
(cd "$scratch/empty" && xvfb-run -a -s "-screen 0 1400x800x24" \
    bash "$here/start_check.sh" error-box "$prefix/libexec/quorvane/quorvane" \
    "$logs/start-without-data.log") ||
    fail "the program found its pictures outside its data folder"

# A launcher whose tree lacks the data folder says so and stops.
cp "$prefix/bin/quorvane" "$scratch/links/lonely"
if message=$("$scratch/links/lonely" 2>&1); then fail "the lonely launcher succeeded"; fi
echo "$message" | grep -q "cannot find the pictures" || fail "unclear launcher error: $message"
echo "install tree: passed"
