# SPDX-License-Identifier: GPL-3.0-or-later
# Checks shared by the installation tests (sourced by bash).

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# quietly COMMAND...: runs COMMAND and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# check_installed_tree PREFIX: the launcher, the program, its data, the desktop entry, the
# AppStream metadata and the icons are where a desktop expects them, and both validators accept
# the entry and the metadata as installed.
check_installed_tree() {
    local prefix=$1 id=org.quorvane.Quorvane
    [ -x "$prefix/bin/quorvane" ] || fail "no launcher $prefix/bin/quorvane"
    head -n 1 "$prefix/bin/quorvane" | grep -qx '#!/bin/sh' || fail "the launcher is no sh script"
    [ -x "$prefix/libexec/quorvane/quorvane" ] || fail "no program under libexec/quorvane"
    local data=$prefix/share/quorvane picture
    for picture in empty_w empty_b; do
        [ -s "$data/res/$picture.jpg" ] || fail "missing res/$picture.jpg"
    done
    for picture in king queen rook knight bishop pawn; do
        for colours in ww wb bw bb; do
            [ -s "$data/res/${picture}_$colours.jpg" ] || fail "missing res/${picture}_$colours.jpg"
        done
    done
    [ "$(find "$data/res" -type f | wc -l)" -eq 26 ] || fail "res/ holds more than the 26 pictures"
    local text
    for text in quick.txt chess.txt help.txt; do
        [ -s "$data/$text" ] || fail "missing help text $text"
    done
    local doc
    for doc in share/doc/quorvane/copyright share/doc/quorvane/changelog.gz \
        share/man/man1/quorvane.1.gz; do
        [ -s "$prefix/$doc" ] || fail "missing $doc"
    done

    local entry=$prefix/share/applications/$id.desktop
    local remarks
    remarks=$(desktop-file-validate "$entry") || fail "desktop-file-validate rejects: $remarks"
    # Quorvane belongs under both Education and Game, so the menu may list it twice: the one
    # remark allowed.
    remarks=$(echo "$remarks" | grep -v 'hint: value "Education;Game;BoardGame;" for key "Categories" .* contains more than one main category') || true
    [ -z "$remarks" ] || fail "desktop-file-validate remarks: $remarks"
    grep -qx 'Exec=quorvane' "$entry" || fail "the desktop entry does not run the launcher"
    grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"
    quietly appstreamcli validate-tree --no-net --strict "$prefix" ||
        fail "appstreamcli rejects the installed metadata"

    local size
    for size in 48 64 128 256; do
        local icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
        file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}px icon $icon"
    done
}

# start_in_other_folder LAUNCHER FOLDER LOG: starts LAUNCHER under Xvfb from FOLDER, a new empty
# folder, and checks that the main window comes up (which it only does when every picture
# loaded). A failure keeps the program's output in LOG.
start_in_other_folder() {
    mkdir "$2"
    (cd "$2" && xvfb-run -a -s "-screen 0 1400x800x24" \
        bash "$(dirname "${BASH_SOURCE[0]}")/start_check.sh" window "$1" "$3") ||
        fail "$1 did not start from another folder"
}
