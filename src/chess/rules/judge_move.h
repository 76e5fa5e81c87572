// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict on one attempted move (valid, a capture or invalid: the frame around the target
// shows it) and the messages it calls for, in their order. Only computed: the board and the
// tables are not changed, and showing the verdict is the caller's business.

#include <vector>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"
#include "chess/model/types.h"

namespace chess {

struct Judgement {
    chess::Verdict Verdict = Verdict::InvalidMove;
    // At most one error or castling notice, or the promotion or check notices of a valid
    // move. Each is shown only while its kind of message is switched on; a valid move's
    // notices are all information.
    std::vector<Notice> Notices;

    bool operator==(const Judgement&) const = default;
};

// Judges the move of the piece on `from` to `to`.
Judgement JudgeMove(const TBoard& board, Square from, Square to, const CheckTables& tables);

} // namespace chess
