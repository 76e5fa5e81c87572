#pragma once
// Helpers shared by the per-piece move rules: sides, steps, and the one test by which the king,
// queen, rook, bishop and knight judge a candidate field.

#include "chess/model/board.h"
#include "chess/rules/piece_moves.h"

namespace chess::rules {

// A column and row step.
struct Step {
    int Col;
    int Row;
};

// Whether two colour characters name the same side: 'w' is White, anything else Black.
constexpr bool SameSide(char a, char b) {
    return (a == 'w') == (b == 'w');
}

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
