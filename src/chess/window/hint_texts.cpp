#include "chess/window/hint_texts.h"

namespace chess {

const OneBasedArray<std::string_view, 6> PieceRules{{
    "The king can only move one square in any direction - up, down, to the sides, and "
    "diagonally.",
    "The queen can move as far as she wants in any one straight direction - forward, backward, "
    "sideways, or diagonally (in fact a combination of the rook and bishop moves).",
    "The rooks may move as far as they want, but only forward, backward, and to the sides.",
    "The knights move going two squares in one direction, and then one more move at a 90 degree "
    "angle, just like the shape of an \u201cL\u201d (being allowed to jump over other pieces).",
    "The bishops may move as far as they want, but only diagonally. This means: Each bishop "
    "starts on one color (light or dark) and must always stay on that color.",
    "The pawns can only move forward one square at a time, except for their very first move "
    "where they can move forward two squares.",
}};

int PieceKind(int paletteIndex) {
    constexpr int Kinds[] = {0, 1, 2, 3, 3, 4, 4, 5, 5};
    return paletteIndex >= 1 && paletteIndex <= 8 ? Kinds[paletteIndex] : 6;
}

} // namespace chess
