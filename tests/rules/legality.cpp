// SPDX-License-Identifier: GPL-3.0-or-later
#include "legality.h"

#include <cstdlib>

namespace legality {

using chess::Color;
using chess::PieceKind;
using chess::TBoard;
using chess::TField;

namespace {

// Reads the field by column, then row, the argument order the board's call operator takes.
const TField& At(const TBoard& board, Square square) {
    return board(square.Col, square.Row);
}

// The row step of a pawn of `colour` towards its last row.
int Forward(Color colour) {
    // White moves up from row 1 towards row 8, Black down from row 8 towards row 1.
    return colour == Color::White ? +1 : -1;
}

// Whether the field holds a piece of `kind`; of `colour` too when one is given.
bool Holds(const TField& field, PieceKind kind) {
    return field.Piece && field.Piece->Kind == kind;
}
bool HoldsSide(const TField& field, Color colour) {
    return field.Piece && field.Piece->Side == colour;
}

// Whether every field strictly between `from` and `to` is empty; the two lie on one line.
bool FreeBetween(const TBoard& board, Square from, Square to) {
    // Each step is the sign of the difference, -1, 0 or +1: from a1 to d4, dc = dr = 1, so b2 and
    // c3 are checked and the loop stops on d4 without reading it.
    const int dc = (to.Col > from.Col) - (to.Col < from.Col);
    const int dr = (to.Row > from.Row) - (to.Row < from.Row);
    for (Square s{from.Col + dc, from.Row + dr}; s != to; s = {s.Col + dc, s.Row + dr})
        if (At(board, s).Piece) return false;
    return true;
}

// Whether the piece on `from` can reach the empty field `to` by a pawn's step forward: one
// field, or two from its start row over an empty field.
bool PawnAdvance(const TBoard& board, Square from, Square to) {
    // LegalTargets calls this only for an empty target, so the step never lands on a piece; `from`
    // must hold a piece, as its optional is read unchecked.
    const Color colour = At(board, from).Piece->Side;
    const int dr = to.Row - from.Row;
    if (to.Col != from.Col) return false;
    if (dr == Forward(colour)) return true;
    // From the start row the double step needs the field passed over to be empty: a white pawn e2
    // to e4 gives dr = 2 = 2 * Forward, and FreeBetween checks e3.
    const int startRow = colour == Color::White ? 2 : 7;
    return from.Row == startRow && dr == 2 * Forward(colour) && FreeBetween(board, from, to);
}

} // namespace

std::string Name(Square square) {
    // Columns 1 to 8 become 'a' to 'h' and rows become '1' to '8', so {5, 4} gives "e4".
    return {static_cast<char>('a' + square.Col - 1), static_cast<char>('0' + square.Row)};
}

bool Attacks(const TBoard& board, Square from, Square to) {
    // `from` must hold a piece; its optional is dereferenced without a test.
    const chess::Piece piece = *At(board, from).Piece;
    const int dc = to.Col - from.Col;
    const int dr = to.Row - from.Row;
    const int ac = std::abs(dc);
    const int ar = std::abs(dr);
    // A piece never attacks its own field.
    if (ac == 0 && ar == 0) return false;
    // Only queen, rook and bishop use these tests; a knight's (1, 2) jump is neither straight nor
    // diagonal.
    const bool straight = ac == 0 || ar == 0;
    const bool diagonal = ac == ar;
    switch (piece.Kind) {
    case PieceKind::King:
        return ac <= 1 && ar <= 1;
    case PieceKind::Knight:
        return (ac == 1 && ar == 2) || (ac == 2 && ar == 1);
    case PieceKind::Pawn:
        // A pawn attacks only one column aside and one row forward, so a field straight ahead is
        // never attacked; that step goes through PawnAdvance instead.
        return ac == 1 && dr == Forward(piece.Side);
    case PieceKind::Rook:
        return straight && FreeBetween(board, from, to);
    case PieceKind::Bishop:
        return diagonal && FreeBetween(board, from, to);
    case PieceKind::Queen:
        return (straight || diagonal) && FreeBetween(board, from, to);
    }
    return false;
}

bool InCheck(const TBoard& board, Color colour) {
    Square king;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const TField& f = board(c, r);
            // The scan keeps the last matching king, so with two kings of one colour only the one
            // in the higher column, then row, is tested.
            if (Holds(f, PieceKind::King) && HoldsSide(f, colour)) king = {c, r};
        }
    // Guards the case where no king of `colour` was found and `king` kept its initial value.
    if (!TBoard::OnBoard(king.Col, king.Row)) return false;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const TField& f = board(c, r);
            // The opposing king counts as an attacker too, so two kings side by side put each
            // other in check, which stops a king from stepping next to the other.
            if (f.Piece && !HoldsSide(f, colour) && Attacks(board, {c, r}, king)) return true;
        }
    return false;
}

TBoard AfterMove(const TBoard& board, Square from, Square to) {
    // Works on a copy so the caller's board stays unchanged while each candidate move is tried.
    TBoard after = board;
    TField& target = after(to.Col, to.Row);
    TField& source = after(from.Col, from.Row);
    // Copying before the reset keeps the piece; the assignment drops whatever stood on `to`, which
    // is how a capture removes it.
    target.Piece = source.Piece;
    source.Piece.reset();
    return after;
}

std::vector<Square> LegalTargets(const TBoard& board, Square from) {
    const chess::Piece piece = *At(board, from).Piece;
    std::vector<Square> targets;
    // Rows outer and columns inner give the promised order a1, b1, ..., h1, a2.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const Square to{c, r};
            const TField& target = At(board, to);
            // Own pieces block the field; the opposing king's field is skipped as well, since
            // taking the king is no move.
            if (HoldsSide(target, piece.Side) || Holds(target, PieceKind::King)) continue;
            // An empty field reached by a pawn must be a forward step; a pawn's diagonal to an
            // occupied field and every other piece's move go through Attacks. For a white pawn on
            // e2, e3 and e4 come from PawnAdvance, and d3 only when d3 holds an opposing piece.
            const bool reaches = piece.Kind == PieceKind::Pawn && !target.Piece
                                     ? PawnAdvance(board, from, to)
                                     : Attacks(board, from, to);
            // A move whose result leaves the mover's king attacked is dropped, which rules out
            // moving a pinned piece off its line and stepping the king into an attack.
            if (reaches && !InCheck(AfterMove(board, from, to), piece.Side)) targets.push_back(to);
        }
    return targets;
}

bool HasLegalMove(const TBoard& board, Color colour) {
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const TField& f = board(c, r);
            // Stops at the first piece that has any legal target.
            if (HoldsSide(f, colour) && !LegalTargets(board, {c, r}).empty()) return true;
        }
    return false;
}

bool Checkmates(const TBoard& board, Square from, Square to) {
    // The side is read before the move is made, since `from` is empty afterwards.
    const Color other = chess::OtherColor(At(board, from).Piece->Side);
    const TBoard after = AfterMove(board, from, to);
    // Check with no legal reply is mate; check with a reply is not, and no legal move without
    // check is not either.
    return InCheck(after, other) && !HasLegalMove(after, other);
}

} // namespace legality
