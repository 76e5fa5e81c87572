// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that the Hints button writes into the hint box, as pure functions of the mode and
// the selection.

#include <optional>
#include <string>
#include <string_view>

#include "chess/model/types.h"

namespace chess {

// The rule text of each piece kind.
std::string_view PieceRule(PieceKind kind);

// The one text of a mode whose hint does not depend on a piece (Setup, Castling), or nothing
// for the other modes.
std::optional<std::string_view> ModeHint(TrainingMode mode);

// What the hint of the modes Moves, Begin and Position depends on.
struct HintRequest {
    TrainingMode Mode = TrainingMode::Moves;
    // The piece the hint is about, or none: in Moves the chosen palette piece, in Begin and
    // Position the piece selected on the board.
    std::optional<PieceKind> Piece;
};

// In Begin and Position: the general rules, then (with a piece selected) after a line break
// the piece's rule with the sentences that fit the mode. In Moves: the rule of the chosen
// palette piece, or nothing.
std::string HintText(const HintRequest& request);

} // namespace chess
