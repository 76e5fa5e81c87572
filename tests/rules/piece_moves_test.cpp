// SPDX-License-Identifier: GPL-3.0-or-later
// The target lists of every piece: order, flags, and the moves the tables forbid.

#include <gtest/gtest.h>

#include "chess/rules/piece_moves.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

// One row of a table-driven check: a board, the field of the piece, and the expected description
// of PieceMoves' whole list.
struct MovesCase {
    const char* Name;
    TBoard Board;
    const char* From;
    std::string Expected; // see Describe: "-" forbidden, "x" capture, "+" king, "c" castling
    // Most cases leave the tables empty, and their expected lists then hold no "-" marks.
    CheckTables Tables = {};
};

// The field text is turned into column and row; it must name a real field, since At takes the
// parsed value unchecked.
TMoves MovesOf(const TBoard& board, std::string_view from, const CheckTables& t) {
    return PieceMoves(board, Col(from), Row(from), t);
}

// The whole list is compared as one string, so order, flags and count must all match. SCOPED_TRACE
// puts the case name into a failure, since many cases share one test.
void ExpectLists(const std::vector<MovesCase>& cases) {
    for (const MovesCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Describe(MovesOf(c.Board, c.From, c.Tables)), c.Expected);
    }
}

} // namespace

// The queen's list shows the order: the straight rays east, west, north, south, then the diagonals
// north-east, south-east, north-west, south-west. A ray ends at the edge, before an own piece, or
// on an opposing piece, marked "x", or on the opposing king, marked "+".
TEST(PieceMoves, StraightAndDiagonalRaysStopAtTheFirstPiece) {
    ExpectLists({
        {"queen on an open board: straight rays, then diagonals", Board({"wqd4"}), "d4",
         "e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1 "
         "e5 f6 g7 h8 e3 f2 g1 c5 b6 a7 c3 b2 a1"},
        {"rook: own pawn blocks, opposing knight is captured", Board({"wra1", "wpa3", "bnd1"}),
         "a1", "b1 c1 d1x a2"},
        {"rook facing the opposing king", Board({"wre1", "bke5"}), "e1",
         "f1 g1 h1 d1 c1 b1 a1 e2 e3 e4 e5+"},
        {"bishop: own pawn blocks a ray at once, capture ends another",
         Board({"bbd4", "bpe5", "wpb2"}), "d4", "e3 f2 g1 c5 b6 a7 c3 b2x"},
        {"black queen gives check and captures", Board({"bqh8", "wkh1", "wpb2", "bpg8"}), "h8",
         "h7 h6 h5 h4 h3 h2 h1+ g7 f6 e5 d4 c3 b2x"},
    });
}

// Knight targets come sorted by column, then row: from d4 that gives b3 b5 c6 e2 e6 f3 f5, with c2
// dropped for the own pawn.
TEST(PieceMoves, KnightJumpsInColumnOrder) {
    ExpectLists({
        {"corner", Board({"wna1"}), "a1", "b3 c2"},
        {"centre with own piece, capture and king", Board({"wnd4", "wpc2", "bbe6", "bkf5"}), "d4",
         "b3 b5 c6 e2 e6x f3 f5+"},
    });
}

// Each king's list leaves out the other king's field, which other pieces list with "+". Fields
// next to the other king, such as d5, stay listed, since only the tables forbid a king's field.
TEST(PieceMoves, KingStepsNeverOntoTheOpposingKing) {
    ExpectLists({
        {"white king beside the black king", Board({"wke4", "bke5"}), "e4", "d3 d4 d5 e3 f3 f4 f5"},
        {"black king beside the white king", Board({"wke4", "bke5"}), "e5", "d4 d5 d6 e6 f4 f5 f6"},
        {"own piece skipped, opposing piece captured", Board({"wkh8", "wph7", "bbg7"}), "h8",
         "g7x g8"},
    });
}

// The kingside target needs f1 and g1 free; otherwise the queenside target is offered if b1 is
// free, as the f1 and g1 cases show. A king off its own start field, or beside a rook of the other
// colour or a knight, gets no castling target.
TEST(PieceMoves, CastlingListsAtMostOneTargetKingsideFirst) {
    ExpectLists({
        {"both rooks: kingside only", Board({"wke1", "wra1", "wrh1"}), "e1", "d1 d2 e2 f1 f2 g1c"},
        {"a-rook only", Board({"wke1", "wra1"}), "e1", "d1 d2 e2 f1 f2 c1c"},
        {"opposing piece on f1", Board({"wke1", "wra1", "wrh1", "bnf1"}), "e1",
         "d1 d2 e2 f1x f2 c1c"},
        {"own piece on g1", Board({"wke1", "wra1", "wrh1", "wng1"}), "e1", "d1 d2 e2 f1 f2 c1c"},
        {"b1 occupied", Board({"wke1", "wra1", "wnb1"}), "e1", "d1 d2 e2 f1 f2"},
        {"rook of the other colour", Board({"wke1", "brh1"}), "e1", "d1 d2 e2 f1 f2"},
        {"knight instead of a rook", Board({"wke1", "wnh1"}), "e1", "d1 d2 e2 f1 f2"},
        {"black king on e8", Board({"bke8", "bra8", "brh8"}), "e8", "d7 d8 e7 f7 f8 g8c"},
        {"black king queenside", Board({"bke8", "bra8"}), "e8", "d7 d8 e7 f7 f8 c8c"},
        {"white king on e8", Board({"wke8", "wrh8"}), "e8", "d7 d8 e7 f7 f8"},
        {"black king on e1", Board({"bke1", "brh1"}), "e1", "d1 d2 e2 f1 f2"},
        {"king off its start field", Board({"wkf1", "wrh1"}), "f1", "e1 e2 f2 g1 g2"},
    });
}

// A king-field entry marks its field "-" for that colour's king only, keeping the entry and its
// flag, as "-g1c" shows. The other side's king and a rook of the same colour are unaffected, and a
// field named twice gets a single mark.
TEST(PieceMoves, KingFieldTableForbidsTheKingsFields) {
    TBoard king = Board({"wke1", "wrh1"});
    CheckTables unused;
    unused.WhiteCheck()[1] = {6, 1, std::nullopt, 6, 8}; // f1, but not in use
    ExpectLists({
        {"f1 forbidden", king, "e1", "d1 d2 e2 -f1 f2 g1c", Tables("wf1rf8")},
        {"castling target forbidden", king, "e1", "d1 d2 e2 f1 f2 -g1c", Tables("wg1rg8")},
        {"entry not in use", king, "e1", "d1 d2 e2 f1 f2 g1c", unused},
        {"the other side's table", king, "e1", "d1 d2 e2 f1 f2 g1c", Tables("bf1rf8")},
        {"the king's table does not bind a rook", king, "h1", "g1 f1 h2 h3 h4 h5 h6 h7 h8",
         Tables("wg1rg8")},
        {"a field named twice is forbidden once", king, "e1", "d1 d2 e2 -f1 f2 g1c",
         Tables("wf1rf8wf1nd2")},
        // an undecodable entry reads (-1, -1) and forbids nothing
        {"undecodable entry leaves a forbidden entry alone", Board({"wkb2"}), "b2",
         "-a1 a2 a3 b1 b3 c1 c2 c3", Tables("wa1rh1wzzrh1")},
        {"sample position 4: white king", SamplePosition(4).Board, "a1", "-a2 -b2",
         SamplePosition(4).Tables},
        {"sample position 4: black king", SamplePosition(4).Board, "c5", "-b4 -b5 -b6 c4 d4 -d6",
         SamplePosition(4).Tables},
    });
}

// Pawn entries come sorted by column, then row, so a black pawn lists e5 before e6, and captures
// sit around the step by column. A pawn on its last row gets an empty list.
TEST(PieceMoves, PawnStepsAndCaptures) {
    ExpectLists({
        {"white start row", Board({"wpe2"}), "e2", "e3 e4"},
        {"piece straight ahead blocks both steps", Board({"wpe2", "bne3"}), "e2", ""},
        {"piece two ahead blocks the double step", Board({"wpe2", "bne4"}), "e2", "e3"},
        {"off the start row", Board({"wpe3"}), "e3", "e4"},
        {"captures left and right, own piece ahead", Board({"wpe2", "bpd3", "bbf3", "wne3"}), "e2",
         "d3x f3x"},
        {"own piece diagonally is not captured", Board({"wpe2", "wnd3"}), "e2", "e3 e4"},
        {"black start row: rows ascending", Board({"bpe7"}), "e7", "e5 e6"},
        {"black capture", Board({"bpe4", "wpd3"}), "e4", "d3x e3"},
        {"no en passant beside a pawn", Board({"wpe5", "bpd5"}), "e5", "e6"},
        {"check and capture onto the last row", Board({"wpe7", "bkd8", "brf8"}), "e7",
         "d8+ e8 f8x"},
        {"white pawn on row 8", Board({"wpe8", "bkd7"}), "e8", ""},
        {"black pawn on row 1", Board({"bpe1", "wkd2"}), "e1", ""},
        {"a-file", Board({"wpa2", "bnb3"}), "a2", "a3 a4 b3x"},
        {"h-file black", Board({"bph7", "wbg6"}), "h7", "g6x h5 h6"},
    });
}

// A pinned-move entry is matched by side and field, not by the piece named, as the bishop on f6
// shows. It marks just its one target "-" and keeps that target's "x" or "+" flag; a king's list
// is unaffected.
TEST(PieceMoves, PinnedMoveTableForbidsMovesOfThatField) {
    TBoard knight = Board({"bnf6"});
    ExpectLists({
        {"black knight f6 to d5", knight, "f6", "-d5 d7 e4 e8 g4 g8 h5 h7", Tables("", "bnf6d5")},
        {"another piece on f6 (name not compared)", Board({"bbf6"}), "f6",
         "g7 h8 g5 h4 e7 d8 e5 -d4 c3 b2 a1", Tables("", "bnf6d4")},
        {"the same knight on another field", Board({"bne7"}), "e7", "c6 c8 d5 f5 g6 g8",
         Tables("", "bnf6d5")},
        {"the white side is not bound by Black's table", Board({"wnf6"}), "f6",
         "d5 d7 e4 e8 g4 g8 h5 h7", Tables("", "bnf6d5")},
        {"white pawn double step", Board({"wpe2"}), "e2", "e3 -e4", Tables("", "wpe2e4")},
        {"flags stay on a forbidden entry", Board({"wre1", "bke5", "bnd1"}), "e1",
         "f1 g1 h1 -d1x e2 e3 e4 -e5+", Tables("", "wre1d1wre1e5")},
        {"the pinned table does not bind the king", Board({"wke1"}), "e1", "d1 d2 e2 f1 f2",
         Tables("", "wke1d1")},
        {"entry named twice is forbidden once", Board({"wpe2"}), "e2", "e3 -e4",
         Tables("", "wpe2e4wpe2e4")},
        // an undecodable target reads (-1, -1) and forbids nothing
        {"undecodable entry leaves a forbidden entry alone", Board({"wbb2"}), "b2",
         "c3 d4 e5 f6 g7 h8 c1 a3 -a1", Tables("", "wbb2a1wbb2zz")},
        {"queen: rook part's forbidden entry survives the bishop part", Board({"wqd4"}), "d4",
         "-e4 f4 g4 h4 c4 b4 a4 d5 d6 d7 d8 d3 d2 d1 "
         "-e5 f6 g7 h8 e3 f2 g1 c5 b6 a7 c3 b2 a1",
         Tables("", "wqd4e4wqd4e5")},
        {"sample position 6: the pinned knight", SamplePosition(6).Board, "f6",
         "-d5x -d7 -e4x -e8 -g4 -g8 -h5", SamplePosition(6).Tables},
    });
}

TEST(PieceMoves, ListsOnlyTheTargetsOfThePiece) {
    // PieceMoves also takes column and row directly: (1, 1) is a1.
    EXPECT_EQ(Describe(PieceMoves(Board({"wna1"}), 1, 1, CheckTables{})), "b3 c2");
}

TEST(PieceMoves, StartPositionOnlyKnightsAndPawnsMove) {
    // The start board is built from the fixed slot order and the start squares, not from piece
    // codes.
    const TBoard board = StartBoard();
    ExpectLists({
        {"king", board, "e1", ""},
        {"queen", board, "d8", ""},
        {"rook", board, "a1", ""},
        {"knight b1", board, "b1", "a3 c3"},
        {"knight g8", board, "g8", "f6 h6"},
        {"bishop", board, "c1", ""},
        {"white pawn", board, "e2", "e3 e4"},
        {"black pawn", board, "d7", "d5 d6"},
    });
}
