#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs square PNG pictures into one Windows icon file, each picture stored as PNG (as Windows
# Vista and later read them), for the program's icon in its .exe and in the installer.
# Usage: png-to-ico.sh OUTPUT.ico PICTURE.png...   (each 1 to 256 pixels square)
set -euo pipefail
output=$1
shift

# le16 N, le32 N: N as little-endian bytes.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
# The width of a PNG: the big-endian number at bytes 16 to 19 of its header.
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

mkdir -p "$(dirname "$output")"
{
    le16 0; le16 1; le16 $#                    # reserved, type icon, number of pictures
    offset=$((6 + 16 * $#))
    for png in "$@"; do
        width=$(png_width "$png")
        size=$(stat -c %s "$png")
        if [ "$width" -lt 1 ] || [ "$width" -gt 256 ]; then
            echo "png-to-ico: $png is $width pixels wide" >&2
            exit 1
        fi
        # width and height (0 for 256), no palette, reserved, 1 plane, 32 bits, size, offset
        printf "\\x$(printf %02x $((width & 255)))\\x$(printf %02x $((width & 255)))\\x00\\x00"
        le16 1; le16 32; le32 "$size"; le32 "$offset"
        offset=$((offset + size))
    done
    cat "$@"
} >"$output.partial"
mv "$output.partial" "$output"
