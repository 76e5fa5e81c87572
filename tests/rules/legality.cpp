// SPDX-License-Identifier: GPL-3.0-or-later
#include "legality.h"

#include <cstdlib>

namespace legality {

using chess::TBoard;
using chess::TField;

namespace {

bool White(char colour) {
    return colour == 'w';
}

bool SameSide(const TField& a, const TField& b) {
    return White(a.PieceColor) == White(b.PieceColor);
}

const TField& At(const TBoard& board, Square square) {
    return board(square.Col, square.Row);
}

// The row step of a pawn of `colour` towards its last row.
int Forward(char colour) {
    return White(colour) ? +1 : -1;
}

// Whether every field strictly between `from` and `to` is empty; the two lie on one line.
bool FreeBetween(const TBoard& board, Square from, Square to) {
    const int dc = (to.Col > from.Col) - (to.Col < from.Col);
    const int dr = (to.Row > from.Row) - (to.Row < from.Row);
    for (Square s{from.Col + dc, from.Row + dr}; s != to; s = {s.Col + dc, s.Row + dr})
        if (!At(board, s).Piece.empty()) return false;
    return true;
}

// Whether the piece on `from` can reach the empty field `to` by a pawn's step forward: one
// field, or two from its start row over an empty field.
bool PawnAdvance(const TBoard& board, Square from, Square to) {
    const char colour = At(board, from).PieceColor;
    const int dr = to.Row - from.Row;
    if (to.Col != from.Col) return false;
    if (dr == Forward(colour)) return true;
    const int startRow = White(colour) ? 2 : 7;
    return from.Row == startRow && dr == 2 * Forward(colour) && FreeBetween(board, from, to);
}

} // namespace

std::string Name(Square square) {
    return {static_cast<char>('a' + square.Col - 1), static_cast<char>('0' + square.Row)};
}

bool Attacks(const TBoard& board, Square from, Square to) {
    const TField& piece = At(board, from);
    const int dc = to.Col - from.Col;
    const int dr = to.Row - from.Row;
    const int ac = std::abs(dc);
    const int ar = std::abs(dr);
    if (ac == 0 && ar == 0) return false;
    const bool straight = ac == 0 || ar == 0;
    const bool diagonal = ac == ar;
    if (piece.Piece == "king") return ac <= 1 && ar <= 1;
    if (piece.Piece == "knight") return (ac == 1 && ar == 2) || (ac == 2 && ar == 1);
    if (piece.Piece == "pawn") return ac == 1 && dr == Forward(piece.PieceColor);
    if (piece.Piece == "rook") return straight && FreeBetween(board, from, to);
    if (piece.Piece == "bishop") return diagonal && FreeBetween(board, from, to);
    if (piece.Piece == "queen") return (straight || diagonal) && FreeBetween(board, from, to);
    return false;
}

bool InCheck(const TBoard& board, char colour) {
    Square king;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const TField& f = board(c, r);
            if (f.Piece == "king" && White(f.PieceColor) == White(colour)) king = {c, r};
        }
    if (!TBoard::OnBoard(king.Col, king.Row)) return false;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const TField& f = board(c, r);
            if (!f.Piece.empty() && White(f.PieceColor) != White(colour) &&
                Attacks(board, {c, r}, king))
                return true;
        }
    return false;
}

TBoard AfterMove(const TBoard& board, Square from, Square to) {
    TBoard after = board;
    TField& target = after(to.Col, to.Row);
    TField& source = after(from.Col, from.Row);
    target.Piece = source.Piece;
    target.PieceColor = source.PieceColor;
    source.Piece.clear();
    return after;
}

std::vector<Square> LegalTargets(const TBoard& board, Square from) {
    const TField& piece = At(board, from);
    std::vector<Square> targets;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const Square to{c, r};
            const TField& target = At(board, to);
            if (!target.Piece.empty() && (SameSide(target, piece) || target.Piece == "king"))
                continue;
            const bool reaches = piece.Piece == "pawn" && target.Piece.empty()
                                     ? PawnAdvance(board, from, to)
                                     : Attacks(board, from, to);
            if (reaches && !InCheck(AfterMove(board, from, to), piece.PieceColor))
                targets.push_back(to);
        }
    return targets;
}

bool HasLegalMove(const TBoard& board, char colour) {
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const TField& f = board(c, r);
            if (!f.Piece.empty() && White(f.PieceColor) == White(colour) &&
                !LegalTargets(board, {c, r}).empty())
                return true;
        }
    return false;
}

bool Checkmates(const TBoard& board, Square from, Square to) {
    const char other = White(At(board, from).PieceColor) ? 'b' : 'w';
    const TBoard after = AfterMove(board, from, to);
    return InCheck(after, other) && !HasLegalMove(after, other);
}

} // namespace legality
