// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and letters of pieces and colours, where a text is the real thing: the letters of
// the sample-position texts, and the words of picture files and screen-reader names. Column
// letters and row digits, and the start position.

#include <cstdint>
#include <optional>
#include <string_view>

#include "chess/model/board.h"
#include "chess/model/types.h"

namespace chess {

// Numbers of the king and the two rooks in a side's list (and palette slots): the rook of
// number 3 starts on column a, that of number 4 on column h.
inline constexpr int KingNumber = 1, FirstRookNumber = 3, SecondRookNumber = 4;

// The word of a piece kind: "king", "queen", "rook", "knight", "bishop", "pawn".
std::string_view PieceName(PieceKind kind);

// The kind of a sample-position letter: 'k' king, 'q' queen, 'r' rook, 'n' knight,
// 'b' bishop, 'p' pawn; any other character (capitals included) none.
std::optional<PieceKind> PieceOfLetter(char letter);

// 'w' for White, 'b' for Black: the letter of the picture file names.
char ColorLetter(Color colour);

// The colour of a sample-position letter: 'w' White; any other character Black.
Color ColorOfLetter(char letter);

// 'a'..'h' give 1..8; any other character -1.
std::int32_t ColumnNumber(char letter);

// '0'..'9' give 0..9; any other character -1.
std::int32_t RowNumber(char digit);

// The character at one-based position `position` of `text`, or '\0' past its end, so that a
// text cut short decodes like any other undecodable character.
char CharAt(std::string_view text, std::size_t position);

// Every piece of both lists with its kind in the fixed order (KindOfSlot), off the board.
void NamePieces(TPieces& white, TPieces& black);

// Gives all 32 pieces their start squares; kinds are not touched.
void SetStartSquares(TPieces& white, TPieces& black);

} // namespace chess
