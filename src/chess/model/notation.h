// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names, letters and numbers of fields, colours and pieces, and the start position.

#include <cstdint>
#include <string>
#include <string_view>

#include "chess/model/board.h"
#include "chess/model/types.h"

namespace chess {

// Numbers of the king and the two rooks in a side's list (and palette slots): the rook of
// number 3 starts on column a, that of number 4 on column h.
inline constexpr int KingNumber = 1, FirstRookNumber = 3, SecondRookNumber = 4;

// The fixed piece order of each side, which is also the palette's slot order.
inline constexpr OneBasedArray<std::string_view, PiecesPerSide> PaletteNames{
    {"king", "queen", "rook", "rook", "knight", "knight", "bishop", "bishop", "pawn", "pawn",
     "pawn", "pawn", "pawn", "pawn", "pawn", "pawn"}};

// 'k' "king", 'q' "queen", 'r' "rook", 'n' "knight", 'b' "bishop", 'p' "pawn"; else "".
std::string PieceName(char letter);

// 'w' "white"; any other character "black".
std::string ColorName(char colour);

// 'a'..'h' give 1..8; any other character -1.
std::int32_t ColumnNumber(char letter);

// '0'..'9' give 0..9; any other character -1.
std::int32_t RowNumber(char digit);

// The character at one-based position `position` of `text`, or '\0' past its end, so that a
// text cut short decodes like any other undecodable character.
char CharAt(std::string_view text, std::size_t position);

// Gives all 32 pieces their start squares; names are not touched.
void SetStartSquares(TPieces& white, TPieces& black);

} // namespace chess
