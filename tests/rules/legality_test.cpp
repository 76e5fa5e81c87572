// SPDX-License-Identifier: GPL-3.0-or-later
// The move rules together with each sample position's tables teach only true chess: in the
// start position and in all six sample positions, for both sides, every piece is allowed
// exactly its legal moves, and the checkmate tables list exactly the moves that mate.
// Legality comes from legality.h, which finds attacks on its own. Castling and en passant are
// left out on both sides.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "chess/rules/judge_move.h"
#include "chess/rules/piece_moves.h"
#include "legality.h"
#include "rules_fixture.h"
#include "support/test_notation.h"

using namespace rules_test;
using chess::Square;

namespace {

using Squares = std::set<Square>;

// The fields where the program judges a move of the piece on `from` valid (a green or yellow
// frame), without its castling target, which true legality here leaves out. The opposing king's
// field counts like any other target: the piece gives check there.
Squares JudgedValid(const TBoard& board, Square from, const CheckTables& tables) {
    Squares castling;
    for (const TMove& move : PieceMoves(board, from.Col, from.Row, tables))
        if (move.Kind == MoveKind::Castling) castling.insert(move.Field());
    Squares valid;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const Square to{c, r};
            if (to == from || castling.contains(to)) continue;
            if (JudgeMove(board, from, to, tables).Verdict != Verdict::InvalidMove)
                valid.insert(to);
        }
    return valid;
}

// The field of the king of `colour`.
Square KingOf(const TBoard& board, Color colour) {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (board(c, r).Piece == Piece{PieceKind::King, colour}) return {c, r};
    throw std::logic_error("no king");
}

struct Position {
    std::string Name;
    TBoard Board;
    CheckTables Tables;
};

// The start position has no tables: nothing there can leave a king in check.
std::vector<Position> AllPositions() {
    std::vector<Position> positions{{"Start position", StartBoard(), CheckTables{}}};
    const char* names[] = {"Opening I",  "Opening II",    "Endgame I",
                           "Endgame II", "Middle game I", "Middle game II"};
    for (int number = 1; number <= 6; ++number) {
        const SamplePosition sample(number);
        positions.push_back({names[number - 1], sample.Board, sample.Tables});
    }
    return positions;
}

std::string Side(Color colour) {
    return std::string(ColorName(colour));
}

// "c8 e6 f5".
std::string Names(const Squares& squares) {
    std::string text;
    for (Square s : squares)
        text += (text.empty() ? "" : " ") + legality::Name(s);
    return text;
}

// What `a` holds and `b` does not.
template <typename T> std::set<T> Minus(const std::set<T>& a, const std::set<T>& b) {
    std::set<T> rest;
    for (const T& x : a)
        if (!b.contains(x)) rest.insert(x);
    return rest;
}

struct Move {
    Square From, To;
    auto operator<=>(const Move&) const = default;
};

// "c2-a2 h1-h8".
std::string Names(const std::set<Move>& moves) {
    std::string text;
    for (const Move& m : moves)
        text += (text.empty() ? "" : " ") + legality::Name(m.From) + "-" + legality::Name(m.To);
    return text;
}

std::vector<Square> PiecesOf(const TBoard& board, Color colour) {
    std::vector<Square> pieces;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (board(c, r).Piece && board(c, r).Piece->Side == colour) pieces.push_back({c, r});
    return pieces;
}

} // namespace

// Every piece is judged to have exactly its legal moves; besides, the opposing king's field is
// judged valid exactly where the piece attacks that king, since it stands for the check given
// there.
TEST(Legality, EveryPieceIsJudgedToHaveExactlyItsLegalMovesAndItsChecks) {
    for (const Position& p : AllPositions())
        for (Color colour : {White, Black})
            for (Square from : PiecesOf(p.Board, colour)) {
                const std::vector<Square> targets = legality::LegalTargets(p.Board, from);
                Squares legal(targets.begin(), targets.end());
                const Square king = KingOf(p.Board, OtherColor(colour));
                const bool givesCheck = p.Board[from].Piece->Kind != PieceKind::King &&
                                        legality::Attacks(p.Board, from, king);
                if (givesCheck) legal.insert(king);
                const Squares judged = JudgedValid(p.Board, from, p.Tables);
                const std::string piece = p.Name + ": " + Side(colour) + " " +
                                          std::string(PieceName(p.Board[from].Piece->Kind)) + " " +
                                          legality::Name(from) + ": ";
                if (const Squares wrong = Minus(judged, legal); !wrong.empty())
                    ADD_FAILURE() << piece << "judged valid " << Names(wrong) << " but illegal";
                if (const Squares missing = Minus(legal, judged); !missing.empty())
                    ADD_FAILURE() << piece << "legal " << Names(missing) << " but judged invalid";
            }
    // No sample position gives check yet: a rook facing the king shows the rule.
    const TBoard check = Board({"wre1", "bke5", "wkg1"});
    EXPECT_TRUE(JudgedValid(check, At("e1"), {}).contains(At("e5")));
    EXPECT_TRUE(legality::Attacks(check, At("e1"), At("e5")));
}

TEST(Legality, CheckmateTablesListExactlyTheMatingMoves) {
    for (const Position& p : AllPositions())
        for (Color colour : {White, Black}) {
            std::set<Move> listed, mates;
            for (const TCkmatePos& entry : p.Tables.Checkmates(colour))
                if (entry.InUse())
                    listed.insert(Move{{entry.FromCol, entry.FromRow}, {entry.ToCol, entry.ToRow}});
            for (Square from : PiecesOf(p.Board, colour))
                for (Square to : legality::LegalTargets(p.Board, from))
                    if (legality::Checkmates(p.Board, from, to)) mates.insert(Move{from, to});
            const std::string side = p.Name + ": " + Side(colour) + " checkmates: ";
            if (const std::set<Move> wrong = Minus(listed, mates); !wrong.empty())
                ADD_FAILURE() << side << "listed " << Names(wrong) << " but no mate";
            if (const std::set<Move> missing = Minus(mates, listed); !missing.empty())
                ADD_FAILURE() << side << "mate " << Names(missing) << " but not listed";
        }
}
