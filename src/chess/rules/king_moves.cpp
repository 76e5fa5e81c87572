// SPDX-License-Identifier: GPL-3.0-or-later
// The king: one step in every direction, castling from its start field, and the fields its
// side's king-field table forbids.

#include <array>

#include "chess/rules/move_geometry.h"
#include "chess/rules/piece_moves.h"

namespace chess {

using rules::Step;

namespace {

// The eight neighbouring fields in column-major order: columns ascending, rows ascending within.
constexpr std::array<Step, 8> KingSteps{
    {{-1, -1}, {-1, 0}, {-1, +1}, {0, -1}, {0, +1}, {+1, -1}, {+1, 0}, {+1, +1}}};

// One castling: the rook's column, the fields between that must be empty, the king's target.
struct Castling {
    int RookCol;
    std::array<int, 3> Between; // 0 marks an unused slot
    int TargetCol;
};

// Kingside first: the queenside is examined only when the kingside gives no target.
constexpr std::array<Castling, 2> Castlings{{
    {KingsideRookColumn, {6, 7, 0}, KingsideKingTarget},
    {QueensideRookColumn, {2, 3, 4}, QueensideKingTarget},
}};

bool CastlingOpen(const TBoard& board, Color colour, int row, const Castling& castling) {
    const Piece ownRook{PieceKind::Rook, colour};
    if (board(castling.RookCol, row).Piece != ownRook) return false;
    for (int col : castling.Between)
        if (col != 0 && board(col, row).Piece) return false;
    return true;
}

// Adds at most one castling target for a king on its start field (e1 for White, e8 for Black).
void AddCastling(const TBoard& board, Square from, TMoves& moves) {
    const Color colour = board[from].Piece->Side;
    const int homeRow = BackRow(colour);
    if (from.Col != KingColumn || from.Row != homeRow) return;
    for (const Castling& castling : Castlings)
        if (CastlingOpen(board, colour, homeRow, castling)) {
            AddMove({.Col = castling.TargetCol, .Row = homeRow, .Kind = MoveKind::Castling}, moves);
            return;
        }
}

// Forbids every listed field that an in-use entry of the king-field table names.
void MarkKingFields(const TCheckPos& check, TMoves& moves) {
    for (TMove& move : moves)
        for (const TCkPos& field : check)
            if (field.InUse() && field.FieldCol == move.Col && field.FieldRow == move.Row)
                move.Forbidden = true;
}

} // namespace

void KingMoves(const TBoard& board, Square from, const TCheckPos& kingFields, TMoves& moves) {
    rules::StepTargets(board, from, KingSteps, moves);
    AddCastling(board, from, moves);
    MarkKingFields(kingFields, moves);
}

} // namespace chess
