// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pictures stand in the main window, in client pixels: the board picture, the 64
// field pictures laid over its squares and the 16 palette pictures. The window, the picture
// generator (which draws the board's squares under the field pictures) and the tests read it.

#include "chess/model/one_based_array.h"
#include "chess/model/types.h"

namespace chess::geometry {

inline constexpr int PictureSize = 60; // every field and palette picture is 60 x 60

// The board picture.
inline constexpr int BoardLeft = 20;
inline constexpr int BoardTop = 20;
inline constexpr int BoardPictureSize = 600;

// Left edge of the field pictures by column, top edge by row: row 1 at the bottom. The steps
// are 62 to 64 pixels, so the board picture shows in the gaps.
inline constexpr OneBasedArray<int, BoardSize> FieldLeft{{70, 133, 196, 259, 323, 385, 448, 512}};
inline constexpr OneBasedArray<int, BoardSize> FieldTop{{512, 448, 385, 323, 259, 196, 133, 70}};

struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

// Top left corner of the field picture of (col, row).
constexpr Point FieldPosition(int col, int row) {
    return {FieldLeft[col], FieldTop[row]};
}

// Top left corner of palette slot 1..16: the officers in the top row, the pawns below.
inline constexpr Point PaletteOrigin{650, 259};
inline constexpr int PawnRowTop = 329;
constexpr Point PalettePosition(int slot) {
    return slot < FirstPawnSlot
               ? Point{PaletteOrigin.X + PictureSize * (slot - 1), PaletteOrigin.Y}
               : Point{PaletteOrigin.X + PictureSize * (slot - FirstPawnSlot), PawnRowTop};
}

} // namespace chess::geometry
