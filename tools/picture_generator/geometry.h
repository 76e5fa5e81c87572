#pragma once
// Where things stand in the main window: the board picture and the 64 field pictures laid over
// it. The board picture must show its squares exactly under the field pictures.

#include <array>

namespace pictures {

inline constexpr int FieldSize = 60;
inline constexpr int BoardSize = 600;
// The board picture's top-left corner in the main window.
inline constexpr int BoardLeft = 20;
inline constexpr int BoardTop = 20;

// Window position of the field picture of column 1..8 (left edge) and row 1..8 (top edge).
inline constexpr std::array<int, 8> FieldLeft{70, 133, 196, 259, 323, 385, 448, 512};
inline constexpr std::array<int, 8> FieldTop{512, 448, 385, 323, 259, 196, 133, 70};

// The same positions in board-picture coordinates.
constexpr int BoardX(int column) {
    return FieldLeft[column - 1] - BoardLeft;
}
constexpr int BoardY(int row) {
    return FieldTop[row - 1] - BoardTop;
}

// The field colour: dark when column + row is even (a1 is dark).
constexpr bool IsDarkSquare(int column, int row) {
    return (column + row) % 2 == 0;
}

} // namespace pictures
