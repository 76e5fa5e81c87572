#pragma once
// The texts that the Hints button writes into the hint box.

#include <string_view>

#include "chess/model/one_based_array.h"

namespace chess {

// One rule text per piece kind: 1 king, 2 queen, 3 rook, 4 knight, 5 bishop, 6 pawn.
extern const OneBasedArray<std::string_view, 6> PieceRules;

// Piece kind of a palette slot: 1 king, 2 queen, 3-4 rook, 5-6 knight, 7-8 bishop, else pawn.
int PieceKind(int paletteIndex);

} // namespace chess
