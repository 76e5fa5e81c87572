// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/model/notation.h"

#include <array>

namespace chess {

namespace {

struct PieceText {
    PieceKind Kind;
    char Letter;
    std::string_view Name;
};

// The one table of piece letters and words, in the order of PieceKind.
constexpr std::array<PieceText, PieceKindCount> PieceTexts{{
    {PieceKind::King, 'k', "king"},
    {PieceKind::Queen, 'q', "queen"},
    {PieceKind::Rook, 'r', "rook"},
    {PieceKind::Knight, 'n', "knight"},
    {PieceKind::Bishop, 'b', "bishop"},
    {PieceKind::Pawn, 'p', "pawn"},
}};

struct ColorText {
    Color Colour;
    char Letter;
    std::string_view Name;
};

// The one table of colour letters and words.
constexpr std::array<ColorText, 2> ColorTexts{{
    {White, 'w', "white"},
    {Black, 'b', "black"},
}};

// The entry of `table` whose `member` is `key`; every kind and colour has one.
template <typename Entry, std::size_t N, typename Key>
constexpr const Entry& Find(const std::array<Entry, N>& table, Key Entry::*member, Key key) {
    for (const Entry& entry : table)
        if (entry.*member == key) return entry;
    return table.front();
}

// Start column of piece k of either side (pawn k stands on column k - 8).
constexpr OneBasedArray<std::int32_t, PiecesPerSide> StartColumns{
    {5, 4, 1, 8, 2, 7, 3, 6, 1, 2, 3, 4, 5, 6, 7, 8}};

} // namespace

std::string_view PieceName(PieceKind kind) {
    return Find(PieceTexts, &PieceText::Kind, kind).Name;
}

std::optional<PieceKind> PieceOfLetter(char letter) {
    for (const PieceText& entry : PieceTexts)
        if (entry.Letter == letter) return entry.Kind;
    return std::nullopt;
}

std::string_view ColorName(Color colour) {
    return Find(ColorTexts, &ColorText::Colour, colour).Name;
}

char ColorLetter(Color colour) {
    return Find(ColorTexts, &ColorText::Colour, colour).Letter;
}

Color ColorOfLetter(char letter) {
    return letter == ColorLetter(White) ? White : Black;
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

void NamePieces(TPieces& white, TPieces& black) {
    for (int k = 1; k <= PiecesPerSide; ++k)
        white[k] = black[k] = {KindOfSlot(k), 0, 0};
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
