#include "chess/rules/piece_moves.h"

namespace chess {

void PieceMoves(const TBoard&, int, int, const TCheckPos&, const TCheckPos&, const TCheck2Pos&,
                const TCheck2Pos&, TMoves& moves) {
    moves.clear();
}

} // namespace chess
