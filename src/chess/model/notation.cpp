// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/model/notation.h"

#include <array>

#include "chess/model/keyed_table.h"
#include "common/translatable.h"

namespace chess {

namespace {

struct PieceText {
    PieceKind Kind;
    char Letter;
    std::string_view Name;
};

// The one table of piece letters and words, indexed by PieceKind. The words name the picture
// files, and are the texts the window translates to name a piece alone (a palette picture's
// tool tip).
constexpr std::array<PieceText, PieceKindCount> PieceTexts{{
    {PieceKind::King, 'k', QT_TRANSLATE_NOOP("Quorvane", "king")},
    {PieceKind::Queen, 'q', QT_TRANSLATE_NOOP("Quorvane", "queen")},
    {PieceKind::Rook, 'r', QT_TRANSLATE_NOOP("Quorvane", "rook")},
    {PieceKind::Knight, 'n', QT_TRANSLATE_NOOP("Quorvane", "knight")},
    {PieceKind::Bishop, 'b', QT_TRANSLATE_NOOP("Quorvane", "bishop")},
    {PieceKind::Pawn, 'p', QT_TRANSLATE_NOOP("Quorvane", "pawn")},
}};

struct ColorText {
    Color Colour;
    char Letter;
};

// The one table of colour letters, indexed by Color.
constexpr std::array<ColorText, 2> ColorTexts{{
    {White, 'w'},
    {Black, 'b'},
}};

static_assert(IndexedByKey(PieceTexts, &PieceText::Kind));
static_assert(IndexedByKey(ColorTexts, &ColorText::Colour));

// Start column of piece k of either side (pawn k stands on column k - 8).
constexpr OneBasedArray<std::int32_t, PiecesPerSide> StartColumns{
    {5, 4, 1, 8, 2, 7, 3, 6, 1, 2, 3, 4, 5, 6, 7, 8}};

} // namespace

std::string_view PieceName(PieceKind kind) {
    return EntryOf(PieceTexts, kind).Name;
}

std::optional<PieceKind> PieceOfLetter(char letter) {
    for (const PieceText& entry : PieceTexts)
        if (entry.Letter == letter) return entry.Kind;
    return std::nullopt;
}

char ColorLetter(Color colour) {
    return EntryOf(ColorTexts, colour).Letter;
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
