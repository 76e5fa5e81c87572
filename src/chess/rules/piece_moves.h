// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The target fields of a piece: geometry computed from the board, forbidden moves looked up in
// the sample position's king-field and pinned-move tables (listed, marked Forbidden).

#include "chess/model/board.h"
#include "chess/model/check_tables.h"

namespace chess {

// The targets of the piece on (col, row), which must hold a piece, in the order the rules
// find them. The tables of the piece's own side mark its forbidden moves.
TMoves PieceMoves(const TBoard& board, int col, int row, const CheckTables& tables);

// Per-piece rules for the piece standing on `from`; each appends to `moves`.
void KingMoves(const TBoard& board, Square from, const TCheckPos& kingFields, TMoves& moves);
void QueenMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves);
void RookMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves);
void BishopMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves);
void KnightMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves);
void PawnMoves(const TBoard& board, Square from, const TCheck2Pos& pinned, TMoves& moves);

void AddMove(const TMove& move, TMoves& moves);

// Forbids every listed move that the pinned-move table forbids for the piece on `from`.
void MarkPinnedMoves(Square from, const TCheck2Pos& pinned, TMoves& moves);

} // namespace chess
