#pragma once
// The verdict on one attempted move: frame 2 around the target (green, yellow or red) and at
// most one message box, each gated by its switch. The board and the tables are not changed.

#include "chess/model/board.h"
#include "chess/model/check_tables.h"

namespace chess {

class ChessView;

void JudgeMove(const TBoard& board, int fromCol, int fromRow, int toCol, int toRow,
               const TCheckPos& whiteCheck, const TCheckPos& blackCheck,
               const TCheck2Pos& whiteCheck2, const TCheck2Pos& blackCheck2,
               const TCheckmatePos& whiteCheckmate, const TCheckmatePos& blackCheckmate,
               ChessView& view);

} // namespace chess
