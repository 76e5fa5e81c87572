#include "chess/rules/judge_move.h"

namespace chess {

void JudgeMove(const TBoard&, int, int, int, int, const TCheckPos&, const TCheckPos&,
               const TCheck2Pos&, const TCheck2Pos&, const TCheckmatePos&, const TCheckmatePos&,
               ChessView&) {}

} // namespace chess
