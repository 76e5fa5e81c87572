#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen-reader check: drives the program along the key road of tests/screen_reader under
# Orca and checks that Orca said every expected sentence, in the expected order (Orca's own key
# echoes and the names of the pictures passed by may come between them).
# Usage: tools/screen-reader/check.sh PROGRAM [OUTPUT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$(realpath "$1")"
out="$(realpath -m "${2:-$(dirname "$program")/screen-reader}")"
mkdir -p "$out"
"$root/tools/screen-reader/orca-road.sh" "$program" "$root/run" \
    "$root/tests/screen_reader/keys.road" "$out/spoken.txt" "$out/orca-debug.log"

# Each expected sentence is looked for after the one found before it.
line=0
missing=0
while IFS= read -r expected; do
    [ -z "$expected" ] && continue
    case "$expected" in "#"*) continue ;; esac
    found="$(tail -n +"$((line + 1))" "$out/spoken.txt" | grep -n -x -F -m1 -- "$expected" || true)"
    if [ -z "$found" ]; then
        echo "screen-reader check: not said (after line $line): $expected" >&2
        missing=1
        continue
    fi
    line=$((line + ${found%%:*}))
done <"$root/tests/screen_reader/expected.txt"
if [ "$missing" -ne 0 ]; then
    echo "screen-reader check: Orca said ($out/spoken.txt):" >&2
    cat -n "$out/spoken.txt" >&2
    exit 1
fi
echo "screen-reader check: Orca said every expected sentence"
