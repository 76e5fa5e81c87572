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

// The one text of a mode whose hint does not depend on a piece ("setup", "castling"), or
// nothing for the other modes.
std::optional<std::string_view> ModeHint(std::string_view mode);

// What the hint of the modes "moves", "begin" and "position" depends on.
struct HintRequest {
    std::string_view Mode;
    // "moves": the chosen palette slot (0: none). "begin", "position": the palette number of
    // the selected piece's name (PaletteNumber).
    int PaletteIndex = 0;
    bool Selected = false;          // "begin", "position": a piece is selected on the board
    std::string_view SelectedPiece; // its name
};

// In "begin" and "position": the general rules, then (with a piece selected) after a line
// break the piece's rule with the sentences that fit the mode. In "moves": the rule of the
// chosen palette piece, or nothing.
std::string HintText(const HintRequest& request);

// The palette number that Hints takes for a selected piece: the last of entries 1..9 of
// PaletteNames with its name (king 1, queen 2, rook 4, knight 6, bishop 8, pawn 9), or
// `fallback` for a name that none has.
int PaletteNumber(std::string_view name, int fallback);

} // namespace chess
