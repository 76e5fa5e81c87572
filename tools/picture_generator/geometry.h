// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things stand in the main window: the board picture and the 64 field pictures laid over
// it, as the window places them. The board picture must show its squares exactly under the
// field pictures.

#include "chess/window/board_geometry.h"

namespace pictures {

inline constexpr int FieldSize = chess::geometry::PictureSize;
inline constexpr int BoardSize = chess::geometry::BoardPictureSize;
inline constexpr int BoardLeft = chess::geometry::BoardLeft;
inline constexpr int BoardTop = chess::geometry::BoardTop;

// The field picture of column 1..8 (left edge) and row 1..8 (top edge), in board-picture
// coordinates.
constexpr int BoardX(int column) {
    return chess::geometry::FieldLeft[column] - BoardLeft;
}
constexpr int BoardY(int row) {
    return chess::geometry::FieldTop[row] - BoardTop;
}

// The field colour: dark when column + row is even (a1 is dark).
constexpr bool IsDarkSquare(int column, int row) {
    return chess::FieldColor(column, row) == chess::Black;
}

} // namespace pictures
