// SPDX-License-Identifier: GPL-3.0-or-later
// Notation, field numbers and colours, and the start squares.

#include <gtest/gtest.h>

#include "chess/model/notation.h"

using namespace chess;

// Each character is tried as a column, a row and a piece letter at once. 'b' is both column 2 and
// the bishop, '0' and '9' come back as rows 0 and 9 without any range check, and capitals and '\0'
// are rejected by all three.
TEST(Notation, ConvertsLettersAndDigits) {
    struct Case {
        char Input;
        std::int32_t Column;
        std::int32_t Row;
        std::optional<PieceKind> Piece;
    };
    const Case cases[] = {
        {'a', 1, -1, {}},
        {'h', 8, -1, {}},
        {'i', -1, -1, {}},
        {'A', -1, -1, {}},
        {'-', -1, -1, {}},
        {'1', -1, 1, {}},
        {'8', -1, 8, {}},
        {'0', -1, 0, {}},
        {'9', -1, 9, {}},
        {'n', -1, -1, PieceKind::Knight},
        {'k', -1, -1, PieceKind::King},
        {'q', -1, -1, PieceKind::Queen},
        {'r', -1, -1, PieceKind::Rook},
        {'p', -1, -1, PieceKind::Pawn},
        {'b', 2, -1, PieceKind::Bishop},
        {'K', -1, -1, {}},
        {'\0', -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("input '") + c.Input + "'");
        EXPECT_EQ(ColumnNumber(c.Input), c.Column);
        EXPECT_EQ(RowNumber(c.Input), c.Row);
        EXPECT_EQ(PieceOfLetter(c.Input), c.Piece);
    }
}

TEST(Notation, NamesColoursAndFields) {
    EXPECT_EQ(PieceName(PieceKind::King), "king");
    EXPECT_EQ(PieceName(PieceKind::Queen), "queen");
    EXPECT_EQ(PieceName(PieceKind::Rook), "rook");
    EXPECT_EQ(PieceName(PieceKind::Knight), "knight");
    EXPECT_EQ(PieceName(PieceKind::Bishop), "bishop");
    EXPECT_EQ(PieceName(PieceKind::Pawn), "pawn");
    // A sample-position text names White by 'w' and counts every other letter as Black.
    EXPECT_EQ(ColorOfLetter('w'), White);
    EXPECT_EQ(ColorOfLetter('b'), Black);
    EXPECT_EQ(ColorOfLetter('x'), Black);
    EXPECT_EQ(ColorLetter(White), 'w');
    EXPECT_EQ(ColorLetter(Black), 'b');
    // The field number counts row by row from a1: (row - 1) * 8 + col, so (5,4) gives 3 * 8 + 5 =
    // 29 and (1,2) gives 9.
    EXPECT_EQ(FieldNumber(5, 4), 29);
    EXPECT_EQ(FieldNumber(8, 8), 64);
    EXPECT_EQ(FieldNumber(1, 2), 9);
    // a1 dark, h1 light, a8 light, h8 dark, d1 light, d8 dark.
    EXPECT_EQ(FieldColor(1, 1), Black);
    EXPECT_EQ(FieldColor(8, 1), White);
    EXPECT_EQ(FieldColor(1, 8), White);
    EXPECT_EQ(FieldColor(8, 8), Black);
    EXPECT_EQ(FieldColor(4, 1), White);
    EXPECT_EQ(FieldColor(4, 8), Black);
}

// Positions are one-based, and both 0 and any position past the end give '\0', the character the
// position loader then fails to decode.
TEST(Notation, CharAtNeverReadsPastTheEnd) {
    EXPECT_EQ(CharAt("wa2", 1), 'w');
    EXPECT_EQ(CharAt("wa2", 3), '2');
    EXPECT_EQ(CharAt("wa2", 4), '\0');
    EXPECT_EQ(CharAt("", 1), '\0');
    EXPECT_EQ(CharAt("wa2", 0), '\0');
}

TEST(Notation, SetStartSquaresFollowsThePieceOrder) {
    // Every kind is set to queen, so the squares shown must come from the slot index alone, not
    // from the kind of the piece.
    TPieces white, black;
    for (int k = 1; k <= 16; ++k)
        white[k].Kind = black[k].Kind = PieceKind::Queen;
    SetStartSquares(white, black);
    struct Case {
        const TPieces* Side;
        int Index, Col, Row;
    };
    // Slots 1 to 8 take e, d, a, h, b, g, c, f on the back row, and slots 9 to 16 take the pawn
    // row from a to h; Black mirrors this on rows 8 and 7.
    const Case cases[] = {{&white, 1, 5, 1},  {&white, 2, 4, 1}, {&white, 3, 1, 1},
                          {&white, 4, 8, 1},  {&white, 5, 2, 1}, {&white, 6, 7, 1},
                          {&white, 7, 3, 1},  {&white, 8, 6, 1}, {&white, 9, 1, 2},
                          {&white, 16, 8, 2}, {&black, 1, 5, 8}, {&black, 6, 7, 8},
                          {&black, 9, 1, 7},  {&black, 16, 8, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("piece " + std::to_string(c.Index));
        EXPECT_EQ((*c.Side)[c.Index].Col, c.Col);
        EXPECT_EQ((*c.Side)[c.Index].Row, c.Row);
        EXPECT_EQ((*c.Side)[c.Index].Kind, PieceKind::Queen); // kinds untouched
    }
}

TEST(OneBasedAccess, RejectsIndexesOutsideTheRange) {
    TPieces pieces;
    EXPECT_NO_THROW(pieces[1]);
    EXPECT_NO_THROW(pieces[16]);
    // A one-based array accepts 1 to 16 and throws std::out_of_range for 0 and 17; the board's
    // call operator checks both coordinates the same way.
    EXPECT_THROW(pieces[0], std::out_of_range);
    EXPECT_THROW(pieces[17], std::out_of_range);
    TBoard board;
    EXPECT_NO_THROW(board(8, 8));
    EXPECT_THROW(board(0, 1), std::out_of_range);
    EXPECT_THROW(board(1, 9), std::out_of_range);
}
