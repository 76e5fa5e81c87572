// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Show button frames: every target of a piece with the mark (and so the colour) that
// tells what kind of move it is. Only computed; framing the targets is the caller's business.

#include <vector>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"
#include "chess/model/types.h"

namespace chess {

struct ShownTarget {
    Square Field;
    FrameMark Mark;
    bool operator==(const ShownTarget&) const = default;
};

// The targets of the piece on `from` in the order the rules list them: forbidden for a move
// that a table forbids, a capture, special for the queen's diagonal targets and for a castling
// target, a plain target for every other one.
std::vector<ShownTarget> ShowTargets(const TBoard& board, Square from, const CheckTables& tables);

} // namespace chess
