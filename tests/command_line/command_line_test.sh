#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quorvane --help and --version print their text and exit 0; an unknown option or any other
# argument gets a message on stderr and exit 1, without a window (a program that opens its
# window anyway is ended after 20 s and fails).
# Usage: command_line_test.sh VERSION PROGRAM...   (PROGRAM... is the program, for Windows
# preceded by the command that runs it under Wine)
set -uo pipefail
version=$1
shift
program=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# run COMMAND...: runs the command (the program with its arguments) in an empty folder; sets
# status, out and err, without the carriage returns of Windows' line ends.
run() {
    (cd "$scratch" && timeout 20 "$@" >out 2>err)
    status=$?
    out=$(tr -d '\r' <"$scratch/out")
    err=$(tr -d '\r' <"$scratch/err")
}

check() {
    if ! eval "$2"; then
        echo "FAIL: quorvane $1: wanted $2; exit $status, stdout: '$out', stderr: '$err'" >&2
        failures=$((failures + 1))
    fi
}

run "${program[@]}" --version
check --version '[ $status -eq 0 ] && [ "$out" = "quorvane $version" ]'
run "${program[@]}" -v
check -v '[ $status -eq 0 ] && [ "$out" = "quorvane $version" ]'
run "${program[@]}" --help
check --help '[ $status -eq 0 ] && grep -q -- "--version" <<<"$out" && grep -q "chess" <<<"$out"'

# In a terminal without any display the two answer all the same.
run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${program[@]}" --version
check "--version without a display" '[ $status -eq 0 ] && [ "$out" = "quorvane $version" ]'

# Each of these is refused with a message that names it, before any window or picture.
for case in "--fullscreen:fullscreen" "-x:'x'" "game.pgn:game.pgn"; do
    run "${program[@]}" "${case%%:*}"
    named=${case#*:}
    check "${case%%:*}" '[ $status -eq 1 ] && [ -z "$out" ] && grep -qF -- "$named" <<<"$err"'
done

[ $failures -eq 0 ] && echo "command line: passed"
