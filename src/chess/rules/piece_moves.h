#pragma once
// The target fields of a piece: geometry computed from the board, forbidden moves looked up in
// the sample position's king-field and pinned-move tables (held with Col and Row negated).

#include "chess/model/board.h"
#include "chess/model/check_tables.h"

namespace chess {

// The targets of the piece on (col, row), which must hold a piece. Replaces `moves`.
void PieceMoves(const TBoard& board, int col, int row, const TCheckPos& whiteCheck,
                const TCheckPos& blackCheck, const TCheck2Pos& whiteCheck2,
                const TCheck2Pos& blackCheck2, TMoves& moves);

// Per-piece rules; each appends to `moves`. `colour` is the mover's colour character.
void KingMoves(const TBoard& board, char colour, int col, int row, const TCheckPos& check,
               TMoves& moves);
void QueenMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
                TMoves& moves);
void RookMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
               TMoves& moves);
void BishopMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
                 TMoves& moves);
void KnightMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
                 TMoves& moves);
void PawnMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
               TMoves& moves);

// Appends one entry.
void AddMove(int col, int row, bool capture, bool castling, bool attacksKing, TMoves& moves);

// Negates every listed move that the table forbids for the piece on (col, row).
void MarkPinnedMoves(int col, int row, const TCheck2Pos& check2, TMoves& moves);

} // namespace chess
