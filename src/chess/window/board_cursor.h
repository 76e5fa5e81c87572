// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the board cursor goes when an arrow key is pressed. The cursor stands on one of the 64
// field pictures or the 16 palette pictures; the keyboard user moves it with the arrows and
// clicks the picture under it with Space or Return. The palette lies beside the board, to its
// right where the window runs left to right and to its left, mirrored, where it runs right to
// left (the board itself is never mirrored): its top row (the pieces, slots 1..8) beside rows
// 5-8, its bottom row (the pawns, slots 9..16) beside rows 1-4, slot 1 and slot 9 nearest the
// board. The examples below are for a window running left to right.

#include <cstdint>

#include "chess/model/one_based_array.h"
#include "chess/model/picture.h"
#include "chess/window/window_layout.h"

namespace chess {

enum class CursorKey : std::uint8_t { Left, Right, Up, Down };

// Which palette slots 1..16 are hidden; the cursor never stops on a hidden one.
using HiddenSlots = OneBasedArray<bool, PiecesPerSide>;

// Where the cursor first shows: a1.
inline constexpr Picture CursorStart = FieldPicture(1, 1);

// The picture the cursor reaches from `from` by `key`:
// - on the board one field in the key's direction, stopping at the edges; right from column h
//   enters the palette's first visible picture of the top row from rows 5-8, of the bottom row
//   from rows 1-4;
// - in the palette the next visible picture of the row to the left or right; left from the
//   first visible one returns to column h, row 8 from the top row, row 1 from the bottom row;
//   up and down go to the picture of the same column in the other row when it is visible;
// - any key stops where it is when nothing lies that way.
// From no picture (a cursor not shown yet) every key leads to CursorStart.
Picture MoveCursor(Picture from, CursorKey key, const HiddenSlots& hidden,
                   layout::Direction direction = layout::Direction::LeftToRight);

} // namespace chess
