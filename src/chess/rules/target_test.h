// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the per-piece move rules: steps, the one test by which the king, queen,
// rook, bishop and knight judge a candidate field, and the two ways they walk the board.

#include <span>

#include "chess/model/board.h"
#include "chess/rules/piece_moves.h"

namespace chess::rules {

// A column and row step.
struct Step {
    int Col;
    int Row;
};

// Judges the candidate field (c, r), which lies on the board and is not the mover's own field,
// and appends the entry it gives. Returns whether a ray may go on past it (the field is empty).
// An own piece gives nothing; the opposing king gives nothing to a king and an AttacksKing
// entry to any other piece; any other opposing piece gives a capture.
inline bool TargetTest(const TBoard& board, char colour, bool moverIsKing, int c, int r,
                       TMoves& moves) {
    const TField& field = board(c, r);
    if (field.Piece.empty()) {
        AddMove(c, r, false, false, false, moves);
        return true;
    }
    if (SameSide(field.PieceColor, colour)) return false;
    if (field.Piece == "king") {
        if (!moverIsKing) AddMove(c, r, false, false, true, moves);
        return false;
    }
    AddMove(c, r, true, false, false, moves);
    return false;
}

// One step to each listed field that lies on the board (the king's and the knight's way).
inline void StepTargets(const TBoard& board, Square from, bool moverIsKing,
                        std::span<const Step> steps, TMoves& moves) {
    const char colour = board(from.Col, from.Row).PieceColor;
    for (const Step& step : steps) {
        const int c = from.Col + step.Col;
        const int r = from.Row + step.Row;
        if (OnBoard(c, r)) TargetTest(board, colour, moverIsKing, c, r, moves);
    }
}

// Walks each ray until the board's edge or the first occupied field (the long-range pieces).
inline void RayTargets(const TBoard& board, Square from, std::span<const Step> rays,
                       TMoves& moves) {
    const char colour = board(from.Col, from.Row).PieceColor;
    for (const Step& ray : rays) {
        int c = from.Col + ray.Col;
        int r = from.Row + ray.Row;
        while (OnBoard(c, r) && TargetTest(board, colour, false, c, r, moves)) {
            c += ray.Col;
            r += ray.Row;
        }
    }
}

// Marks an entry forbidden: Col and Row are negated together.
inline void Forbid(TMove& move) {
    move.Col = -move.Col;
    move.Row = -move.Row;
}

// An entry not yet forbidden: its coordinates are still positive.
inline bool Allowed(const TMove& move) {
    return move.Col > 0 && move.Row > 0;
}

} // namespace chess::rules
