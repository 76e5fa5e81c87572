// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/rules/piece_moves.h"

#include <array>

#include "chess/rules/move_geometry.h"

namespace chess {

using rules::Step;

namespace {

// Straight rays: towards h, towards a, towards row 8, towards row 1.
constexpr std::array<Step, 4> RookRays{{{+1, 0}, {-1, 0}, {0, +1}, {0, -1}}};
// Diagonal rays in the order the bishop walks them.
constexpr std::array<Step, 4> BishopRays{{{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}}};
// The knight's jumps in column-major order: columns ascending, rows ascending within.
constexpr std::array<Step, 8> KnightJumps{
    {{-2, -1}, {-2, +1}, {-1, -2}, {-1, +2}, {+1, -2}, {+1, +2}, {+2, -1}, {+2, +1}}};

} // namespace

// The king reads its side's king-field table; every other piece its pinned-move table.
TMoves PieceMoves(const TBoard& board, int col, int row, const CheckTables& tables) {
    // Each call fills a fresh list, so the entries are only this piece's targets, in the order its
    // rules produce them.
    TMoves moves;
    const Piece piece = *board(col, row).Piece;
    const Square from{col, row};
    // The pinned-move table is fetched for every kind; only the king's branch ignores it and reads
    // its side's king-field table instead.
    const TCheck2Pos& pinned = tables.PinnedMoves(piece.Side);
    switch (piece.Kind) {
    case PieceKind::King:
        KingMoves(board, from, tables.KingFields(piece.Side), moves);
        break;
    case PieceKind::Queen:
        QueenMoves(board, from, pinned, moves);
        break;
    case PieceKind::Rook:
        RookMoves(board, from, pinned, moves);
        break;
    case PieceKind::Knight:
        KnightMoves(board, from, pinned, moves);
        break;
    case PieceKind::Bishop:
        BishopMoves(board, from, pinned, moves);
        break;
    case PieceKind::Pawn:
        PawnMoves(board, from, pinned, moves);
        break;
    }
    return moves;
}

// The rook's rays come first, then the bishop's, in one list; each half runs MarkPinnedMoves over
// the whole list so far, which for the rook's entries only sets Forbidden again.
void QueenMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    RookMoves(board, from, pinned, moves);
    BishopMoves(board, from, pinned, moves);
}

void RookMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    // RayTargets stops each ray at the first occupied field, keeping a capture or KingAttack entry
    // there unless the piece is the mover's own.
    rules::RayTargets(board, from, RookRays, moves);
    MarkPinnedMoves(from, pinned, moves);
}

void BishopMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    rules::RayTargets(board, from, BishopRays, moves);
    MarkPinnedMoves(from, pinned, moves);
}

void KnightMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    rules::StepTargets(board, from, KnightJumps, moves);
    MarkPinnedMoves(from, pinned, moves);
}

// Appends without looking for an equal entry already in the list.
void AddMove(const TMove& move, TMoves& moves) {
    moves.push_back(move);
}

// Marks rather than removes: the entry stays listed, so JudgeMove can tell a pinned move from a
// field that is no target at all. For example, an in-use entry from (3,2) to (3,4) forbids the
// move to c4 of the piece on c2.
void MarkPinnedMoves(Square from, const TCheck2Pos& pinned, TMoves& moves) {
    for (TMove& move : moves)
        for (const TCk2Pos& entry : pinned)
            if (entry.InUse() && entry.FromCol == from.Col && entry.FromRow == from.Row &&
                entry.ToCol == move.Col && entry.ToRow == move.Row)
                move.Forbidden = true;
}

} // namespace chess
