// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the per-piece move rules share: steps, the one way by which the king, queen, rook,
// bishop and knight judge a candidate field, and the two ways they walk the board.

#include <span>

#include "chess/model/board.h"
#include "chess/rules/piece_moves.h"

namespace chess::rules {

// A column and row step.
struct Step {
    int Col;
    int Row;
};

// The entry a candidate field gives a piece that may go there: a capture of an opposing
// piece, an attack on the opposing king, or a quiet move onto an empty field.
inline TMove TargetOn(const TField& field, Square square) {
    MoveKind kind = MoveKind::Quiet;
    if (field.Piece)
        kind = field.Piece->Kind == PieceKind::King ? MoveKind::KingAttack : MoveKind::Capture;
    return {.Col = square.Col, .Row = square.Row, .Kind = kind};
}

// Judges the candidate field `to`, which lies on the board and is not the mover's own field,
// and appends the entry it gives. Returns whether a ray may go on past it (the field is empty).
// An own piece gives nothing; the opposing king gives nothing to a king and a KingAttack entry
// to any other piece; any other opposing piece gives a capture.
inline bool ProbeTarget(const TBoard& board, Piece mover, Square to, TMoves& moves) {
    const TField& field = board[to];
    const TMove target = TargetOn(field, to);
    const bool ownPiece = field.Piece && field.Piece->Side == mover.Side;
    const bool kingMeetsKing = target.Kind == MoveKind::KingAttack && mover.Kind == PieceKind::King;
    if (!ownPiece && !kingMeetsKing) AddMove(target, moves);
    return !field.Piece;
}

// One step to each listed field that lies on the board (the king's and the knight's way).
inline void StepTargets(const TBoard& board, Square from, std::span<const Step> steps,
                        TMoves& moves) {
    const Piece mover = *board[from].Piece;
    for (const Step& step : steps) {
        const Square to{from.Col + step.Col, from.Row + step.Row};
        if (OnBoard(to)) ProbeTarget(board, mover, to, moves);
    }
}

// Walks each ray until the board's edge or the first occupied field (the long-range pieces).
inline void RayTargets(const TBoard& board, Square from, std::span<const Step> rays,
                       TMoves& moves) {
    const Piece mover = *board[from].Piece;
    for (const Step& ray : rays) {
        Square to{from.Col + ray.Col, from.Row + ray.Row};
        while (OnBoard(to) && ProbeTarget(board, mover, to, moves)) {
            to.Col += ray.Col;
            to.Row += ray.Row;
        }
    }
}

} // namespace chess::rules
