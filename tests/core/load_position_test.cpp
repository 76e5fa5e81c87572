// SPDX-License-Identifier: GPL-3.0-or-later
// The six sample positions: selection, loading, and texts that are cut short.

#include <gtest/gtest.h>

#include "chess/model/load_position.h"
#include "chess/model/notation.h"
#include "position/sample_positions.h"

using namespace chess;
using position::SelectPosition;

namespace {

// The main window's lists and tables, loaded from one position.
struct Loaded {
    TPieces White, Black;
    CheckTables Tables;

    // Each slot gets its kind from KindOfSlot before any load, because loading only places pieces;
    // the test of the squares later checks that slot 1 still holds the kind given here.
    Loaded() {
        for (int k = 1; k <= 16; ++k)
            White[k].Kind = Black[k].Kind = KindOfSlot(k);
    }
    // Both overloads write into the same three members, so a second load must overwrite everything
    // the first one left, which the test of replacing positions relies on.
    void Load(const position::PositionFields& f) { LoadPosition(f, White, Black, Tables); }
    void Load(int number) { Load(SelectPosition(number)); }
};

// A piece counts only where TBoard::OnBoard accepts its column and row; a piece left at column 0,
// row 0 (White's twelfth piece in position 1) is not counted.
int OnBoard(const TPieces& pieces) {
    int count = 0;
    for (const TPiece& p : pieces)
        count += TBoard::OnBoard(p.Col, p.Row) ? 1 : 0;
    return count;
}

// Works for any table whose entries offer InUse(), so it counts both the TCkPos tables and the
// TCk2Pos tables.
template <typename Table> int Used(const Table& table) {
    int count = 0;
    for (const auto& e : table)
        count += e.InUse() ? 1 : 0;
    return count;
}

// Off-board pieces print as "--", so each expected string keeps exactly 16 space-separated tokens,
// one per slot.
std::string SquareName(int col, int row) {
    if (!chess::OnBoard(col, row)) return "--";
    return FieldName(col, row);
}

} // namespace

TEST(SamplePositions, PiecesStandWhereTheTablesSay) {
    // Squares of every piece, by position, White then Black ("--": off the board).
    const char* const expected[6][2] = {
        {"g1 d1 a1 f1 b1 f3 c1 c4 a2 b2 c2 -- e4 f2 g2 h2",
         "e8 d8 a8 h8 c6 f6 c8 d4 a7 b7 c7 d7 e5 f7 g7 h7"},
        {"e1 d1 a1 h1 c3 f3 c1 b5 a2 b2 c2 d4 e5 f4 g2 h2",
         "e8 d8 a8 h8 b8 g4 d7 g7 a7 b7 c5 d6 e7 f7 g6 h7"},
        {"b1 g4 g1 -- -- -- -- -- a2 b2 c3 -- -- f2 -- h4",
         "e8 -- d7 f8 d8 -- b5 -- a6 b7 -- -- -- -- -- --"},
        {"a1 -- b1 a7 -- -- -- -- a3 -- -- -- e5 -- -- h4",
         "c5 -- c2 e2 -- -- -- -- -- -- c6 d5 -- -- -- --"},
        {"b1 e2 d1 h1 c7 -- f4 g2 a2 b2 c2 -- -- f2 -- h4",
         "f8 d8 c8 h8 c6 c5 a4 e7 a6 b7 -- d5 e6 f7 -- --"},
        {"e1 f3 a1 h1 c7 d5 -- f1 a3 b2 c2 -- e4 f2 g2 h2",
         "f7 d8 a8 h8 b4 f6 c8 f8 a7 b7 -- d6 e5 e3 g7 h7"},
    };
    // Each count is the number of tokens other than "--" in the matching expected string; for
    // example, White in position 3 has b1, g4, g1, a2, b2, c3, f2 and h4, which gives 8.
    const int counts[6][2] = {{15, 16}, {16, 16}, {8, 7}, {6, 5}, {12, 13}, {14, 15}};
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE("position " + std::to_string(number));
        // A fresh Loaded for each position, so nothing placed by an earlier position can leak into
        // this one.
        Loaded loaded;
        loaded.Load(number);
        for (int side = 0; side < 2; ++side) {
            const TPieces& pieces = side == 0 ? loaded.White : loaded.Black;
            std::string squares;
            for (int k = 1; k <= 16; ++k)
                squares += (k > 1 ? " " : "") + SquareName(pieces[k].Col, pieces[k].Row);
            EXPECT_EQ(squares, expected[number - 1][side]);
            EXPECT_EQ(OnBoard(pieces), counts[number - 1][side]);
            EXPECT_EQ(pieces[1].Kind, PieceKind::King); // kinds untouched
        }
    }
}

TEST(SamplePositions, CheckTablesHoldExactlyTheListedEntries) {
    Loaded p2, p4, p5, p6;
    p2.Load(2);
    p4.Load(4);
    p5.Load(5);
    p6.Load(6);

    // A TCkPos reads as field column and row, attacker kind, then a second square: here field f2
    // (6,2), a knight and g4 (7,4). It landed in the White table, so its colour letter was 'w'.
    EXPECT_EQ(p2.Tables.WhiteCheck()[1], (TCkPos{6, 2, PieceKind::Knight, 7, 4}));
    EXPECT_EQ(Used(p2.Tables.WhiteCheck()), 1);

    EXPECT_EQ(p4.Tables.WhiteCheck()[1], (TCkPos{1, 2, PieceKind::Rook, 3, 2}));
    EXPECT_EQ(p4.Tables.WhiteCheck()[2], (TCkPos{2, 2, PieceKind::Rook, 3, 2}));
    EXPECT_EQ(p4.Tables.BlackCheck()[1], (TCkPos{2, 6, PieceKind::Rook, 2, 1}));
    EXPECT_EQ(p4.Tables.BlackCheck()[2], (TCkPos{2, 5, PieceKind::Rook, 2, 1}));
    EXPECT_EQ(p4.Tables.BlackCheck()[3], (TCkPos{2, 4, PieceKind::Rook, 2, 1}));
    EXPECT_EQ(p4.Tables.BlackCheck()[4], (TCkPos{4, 6, PieceKind::Pawn, 5, 5}));
    // A TCk2Pos holds the kind first, then two squares: a rook, c2 (3,2) and a2 (1,2).
    EXPECT_EQ(p4.Tables.BlackCheckmate()[1], (TCk2Pos{PieceKind::Rook, 3, 2, 1, 2}));
    EXPECT_EQ(Used(p4.Tables.WhiteCheck()), 2);
    EXPECT_EQ(Used(p4.Tables.BlackCheck()), 4);
    EXPECT_EQ(Used(p4.Tables.BlackCheckmate()), 1);
    // The three remaining tables of position 4 must stay empty, so their used entries add up to
    // zero.
    EXPECT_EQ(Used(p4.Tables.WhiteCheckmate()) + Used(p4.Tables.WhiteCheck2()) +
                  Used(p4.Tables.BlackCheck2()),
              0);

    EXPECT_EQ(p5.Tables.BlackCheck()[1], (TCkPos{5, 8, PieceKind::Knight, 3, 7}));
    EXPECT_EQ(Used(p5.Tables.BlackCheck()), 1);
    EXPECT_EQ(Used(p5.Tables.WhiteCheck()), 0);

    EXPECT_EQ(p6.Tables.WhiteCheck()[1], (TCkPos{4, 2, PieceKind::Pawn, 5, 3}));
    EXPECT_EQ(p6.Tables.BlackCheck()[1], (TCkPos{5, 8, PieceKind::Knight, 3, 7}));
    EXPECT_EQ(p6.Tables.BlackCheck()[2], (TCkPos{5, 7, PieceKind::Knight, 4, 5}));
    EXPECT_EQ(p6.Tables.BlackCheck()[3], (TCkPos{5, 6, PieceKind::Knight, 3, 7}));
    // The seven entries share the knight and f6 (6,6) and differ only in the target square, listed
    // in table order; slot 8 must stay unused.
    const int targets[7][2] = {{4, 5}, {4, 7}, {5, 4}, {5, 8}, {7, 4}, {7, 8}, {8, 5}};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(p6.Tables.BlackCheck2()[k],
                  (TCk2Pos{PieceKind::Knight, 6, 6, targets[k - 1][0], targets[k - 1][1]}));
    EXPECT_FALSE(p6.Tables.BlackCheck2()[8].InUse());
    EXPECT_EQ(Used(p6.Tables.WhiteCheck2()) + Used(p6.Tables.WhiteCheckmate()) +
                  Used(p6.Tables.BlackCheckmate()),
              0);

    // Positions 1 and 3 have no entries at all, so every table must equal a default-constructed
    // CheckTables.
    for (int number : {1, 3}) {
        Loaded empty;
        empty.Load(number);
        EXPECT_EQ(empty.Tables, CheckTables{}) << "position " << number;
    }
}

// Position 4 fills the White and Black check tables and one checkmate entry. Loading position 1
// afterwards must clear them and give 15 + 16 = 31 pieces on the board, with White's twelfth piece
// off it.
TEST(SamplePositions, LoadingAnotherPositionReplacesEverything) {
    Loaded loaded;
    loaded.Load(position::EndgameII);
    loaded.Load(position::OpeningI);
    EXPECT_EQ(OnBoard(loaded.White) + OnBoard(loaded.Black), 31);
    EXPECT_EQ(loaded.White[12].Col, 0);
    EXPECT_EQ(loaded.White[12].Row, 0);
    for (const auto* table : {&loaded.Tables.WhiteCheck(), &loaded.Tables.BlackCheck()})
        EXPECT_EQ(Used(*table), 0);
    EXPECT_EQ(Used(loaded.Tables.BlackCheckmate()), 0);
}

TEST(SamplePositions, SelectionCutsCodesAndEntries) {
    // Code 1 is characters 1 to 3 of the pieces text and code 32 is its last three characters.
    // Check entry 2 is empty because position 5's check text is shorter than 12 characters.
    const position::PositionFields five = SelectPosition(position::MiddleGameI);
    EXPECT_EQ(five.PosPieces[1], "kb1");
    EXPECT_EQ(five.PosPieces[32], "p--");
    EXPECT_EQ(five.PosCheck[1], "be8nc7");
    EXPECT_EQ(five.PosCheck[2], "");

    // 54 characters give 8 entries from the first 48; 10 characters give one entry.
    const std::string long_text = std::string(48, 'x') + "wa2rc2";
    // The second check text has 10 characters: entry 1 is characters 1 to 6, and entry 2 would
    // need 12, so it stays empty and the trailing "bxxx" is dropped.
    const auto cut = position::CutPositionTexts("", long_text, "wa2rc2bxxx", "");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(cut.PosCheck[k], std::string(6, 'x'));
    EXPECT_EQ(cut.PosCheck2[1], "wa2rc2");
    EXPECT_EQ(cut.PosCheck2[2], "");
}

TEST(SamplePositions, ShortOrEmptyTextsDecodeAsUndecodable) {
    // A chooser closed before any choice, or a damaged text: short codes and entries.
    const auto fields = position::CutPositionTexts("kg1qd", "", "", "");
    EXPECT_EQ(fields.PosPieces[1], "kg1");
    EXPECT_EQ(fields.PosPieces[2], "qd");
    EXPECT_EQ(fields.PosPieces[3], "");
    Loaded loaded;
    loaded.Load(fields);
    // g1 decodes to column 7, row 1. The short code "qd" has no row, so only this single piece
    // reaches the board.
    EXPECT_EQ(loaded.White[1].Col, 7);
    EXPECT_EQ(loaded.White[1].Row, 1);
    EXPECT_EQ(OnBoard(loaded.White) + OnBoard(loaded.Black), 1);

    // Entries cut short: a missing character decodes like any undecodable one.
    position::PositionFields damaged;
    damaged.PosCheck[1] = "wa";     // field column only
    damaged.PosCheck[2] = "x";      // colour only: lands in the Black table
    damaged.PosCheck2[1] = "bnf6d"; // missing target row
    Loaded partial;
    partial.Load(damaged);
    // The missing row character comes back from CharAt as '\0', which RowNumber turns into -1; the
    // 'a' still gives column 1.
    EXPECT_EQ(partial.Tables.WhiteCheck()[1].FieldCol, 1);
    EXPECT_EQ(partial.Tables.WhiteCheck()[1].FieldRow, -1);
    EXPECT_EQ(partial.Tables.WhiteCheck()[1].Piece, std::nullopt); // absent: no attacker letter
    EXPECT_EQ(partial.Tables.BlackCheck()[1].FieldCol, -1);
    // In "bnf6d" the 'n' gives the knight, "f6" gives (6,6) and 'd' gives column 4, while the
    // absent last character gives row -1.
    EXPECT_EQ(partial.Tables.BlackCheck2()[1], (TCk2Pos{PieceKind::Knight, 6, 6, 4, -1}));
}

TEST(SamplePositions, EntriesOfBothColoursGoToTheirOwnTables) {
    position::PositionFields fields = SelectPosition(position::OpeningI);
    fields.PosCheck[1] = "bb6rb1";
    fields.PosCheck[2] = "wa2rc2";
    fields.PosCheck[3] = "?c3pd4"; // any letter but 'w' counts as Black
    Loaded loaded;
    loaded.Load(fields);
    // Each colour's table fills from its own slot 1 in text order: entry 2 ("wa2rc2") becomes
    // White's first entry, and entries 1 and 3 become Black's first and second.
    EXPECT_EQ(loaded.Tables.WhiteCheck()[1], (TCkPos{1, 2, PieceKind::Rook, 3, 2}));
    EXPECT_EQ(loaded.Tables.BlackCheck()[1], (TCkPos{2, 6, PieceKind::Rook, 2, 1}));
    EXPECT_EQ(loaded.Tables.BlackCheck()[2], (TCkPos{3, 3, PieceKind::Pawn, 4, 4}));
}
