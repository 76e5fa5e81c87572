// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/model/notation.h"

namespace chess {

namespace {

struct PieceLetter {
    char Letter;
    std::string_view Name;
};

constexpr PieceLetter PieceLetters[] = {{'k', "king"},   {'q', "queen"},  {'r', "rook"},
                                        {'n', "knight"}, {'b', "bishop"}, {'p', "pawn"}};

// Start column of piece k of either side (pawn k stands on column k - 8).
constexpr OneBasedArray<std::int32_t, PiecesPerSide> StartColumns{
    {5, 4, 1, 8, 2, 7, 3, 6, 1, 2, 3, 4, 5, 6, 7, 8}};

} // namespace

std::string PieceName(char letter) {
    for (const auto& entry : PieceLetters)
        if (entry.Letter == letter) return std::string(entry.Name);
    return {};
}

std::string ColorName(char colour) {
    return IsWhite(colour) ? "white" : "black";
}

std::int32_t ColumnNumber(char letter) {
    return letter >= 'a' && letter <= 'h' ? letter - 'a' + 1 : -1;
}

std::int32_t RowNumber(char digit) {
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

char CharAt(std::string_view text, std::size_t position) {
    return position >= 1 && position <= text.size() ? text[position - 1] : '\0';
}

void SetStartSquares(TPieces& white, TPieces& black) {
    for (int k = 1; k <= PiecesPerSide; ++k) {
        const bool pawn = k >= FirstPawnSlot;
        white[k].Col = StartColumns[k];
        white[k].Row = pawn ? PawnRow(White) : BackRow(White);
        black[k].Col = StartColumns[k];
        black[k].Row = pawn ? PawnRow(Black) : BackRow(Black);
    }
}

} // namespace chess
