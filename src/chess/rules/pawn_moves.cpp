// SPDX-License-Identifier: GPL-3.0-or-later
// The pawn: one or two fields straight forward onto empty fields, one field diagonally forward
// onto an opposing piece. No en passant; a pawn on its last row has no targets.

#include <array>

#include "chess/rules/move_geometry.h"
#include "chess/rules/piece_moves.h"

namespace chess {

namespace {

enum class PawnStep { Forward, Double, Diagonal };

struct PawnCandidate {
    int Col;
    int Row;
    PawnStep Kind;
};

// The candidate fields in column-major order, rows ascending within a column, for a pawn going
// up (White) and down (Black).
constexpr std::array<PawnCandidate, 4> WhiteCandidates{{{-1, +1, PawnStep::Diagonal},
                                                        {0, +1, PawnStep::Forward},
                                                        {0, +2, PawnStep::Double},
                                                        {+1, +1, PawnStep::Diagonal}}};
constexpr std::array<PawnCandidate, 4> BlackCandidates{{{-1, -1, PawnStep::Diagonal},
                                                        {0, -2, PawnStep::Double},
                                                        {0, -1, PawnStep::Forward},
                                                        {+1, -1, PawnStep::Diagonal}}};

} // namespace

void PawnMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    const Color colour = board[from].Piece->Side;
    const bool white = colour == White;
    const int forward = white ? +1 : -1;
    const int col = from.Col, row = from.Row;
    for (const PawnCandidate& candidate : white ? WhiteCandidates : BlackCandidates) {
        const int c = col + candidate.Col;
        const int r = row + candidate.Row;
        if (!OnBoard(c, r)) continue;
        const TField& field = board(c, r);
        switch (candidate.Kind) {
        case PawnStep::Forward:
            if (!field.Piece) AddMove({.Col = c, .Row = r}, moves);
            break;
        case PawnStep::Double:
            if (row == PawnRow(colour) && !field.Piece && !board(c, row + forward).Piece)
                AddMove({.Col = c, .Row = r}, moves);
            break;
        case PawnStep::Diagonal:
            if (field.Piece && field.Piece->Side != colour)
                AddMove(rules::TargetOn(field, {c, r}), moves);
            break;
        }
    }
    MarkPinnedMoves(from, pinned, moves);
}

} // namespace chess
