// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/rules/piece_moves.h"

#include <array>
#include <string_view>

#include "chess/rules/target_test.h"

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

using PieceRule = void (*)(const TBoard&, Square, const TCheck2Pos&, TMoves&);

struct NamedRule {
    std::string_view Name;
    PieceRule Rule;
};

// The rules of the pieces other than the king; any other name moves as a pawn.
constexpr std::array<NamedRule, 4> PieceRules{{
    {"queen", QueenMoves},
    {"rook", RookMoves},
    {"bishop", BishopMoves},
    {"knight", KnightMoves},
}};

PieceRule RuleFor(std::string_view name) {
    for (const NamedRule& named : PieceRules)
        if (named.Name == name) return named.Rule;
    return PawnMoves;
}

} // namespace

TMoves PieceMoves(const TBoard& board, int col, int row, const CheckTables& tables) {
    TMoves moves;
    const TField& field = board(col, row);
    if (field.Piece == "king")
        KingMoves(board, {col, row}, tables.KingFields(field.PieceColor), moves);
    else
        RuleFor(field.Piece)(board, {col, row}, tables.PinnedMoves(field.PieceColor), moves);
    return moves;
}

void QueenMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    RookMoves(board, from, pinned, moves);
    BishopMoves(board, from, pinned, moves);
}

void RookMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    rules::RayTargets(board, from, RookRays, moves);
    MarkPinnedMoves(from, pinned, moves);
}

void BishopMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    rules::RayTargets(board, from, BishopRays, moves);
    MarkPinnedMoves(from, pinned, moves);
}

void KnightMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves) {
    rules::StepTargets(board, from, false, KnightJumps, moves);
    MarkPinnedMoves(from, pinned, moves);
}

void AddMove(int col, int row, bool capture, bool castling, bool attacksKing, TMoves& moves) {
    moves.push_back({col, row, capture, castling, attacksKing});
}

void MarkPinnedMoves(Square from, const TCheck2Pos& pinned, TMoves& moves) {
    for (TMove& move : moves)
        for (const TCk2Pos& entry : pinned)
            if (entry.InUse() && rules::Allowed(move) && entry.FromCol == from.Col &&
                entry.FromRow == from.Row && entry.ToCol == move.Col && entry.ToRow == move.Row)
                rules::Forbid(move);
}

} // namespace chess
