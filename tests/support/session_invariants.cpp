// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session_invariants.h"

#include <map>
#include <set>

#include "chess/model/notation.h"

namespace testing_support {

namespace {

using chess::ClickStep;
using chess::TrainingMode;

// The click steps each mode allows.
const std::map<TrainingMode, std::set<ClickStep>> AllowedClickStates = {
    {TrainingMode::Setup, {ClickStep::Piece, ClickStep::Field}},
    {TrainingMode::Moves, {ClickStep::Piece, ClickStep::Field}},
    {TrainingMode::Begin, {ClickStep::Piece, ClickStep::Field}},
    {TrainingMode::Position, {ClickStep::Piece, ClickStep::Field}},
    {TrainingMode::Castling, {ClickStep::King, ClickStep::Field, ClickStep::Rook, ClickStep::Done}},
};

std::string Number(auto value) {
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::string Where(int col, int row) {
    return " at " + chess::FieldName(col, row);
}

// Checks in a fixed order (mode known, click step allowed in that mode, piece count, board against
// `drawn`) and returns the text of the first failure, or an empty string when all hold.
std::string BrokenModel(const chess::TrainingState& s, const chess::TBoard& drawn) {
    const auto modes = AllowedClickStates.find(s.Mode);
    // A mode missing from AllowedClickStates is reported before its click step is looked at,
    // because there is no set of steps to check it against.
    if (modes == AllowedClickStates.end()) return "unknown mode " + Number(s.Mode);
    if (!modes->second.count(s.ClickState))
        return "click step " + Number(s.ClickState) + " in mode " + Number(s.Mode);
    // Counts occupied fields over all 64; in Moves mode an empty board or a single piece passes,
    // two or more fail.
    int pieces = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            pieces += s.Board(c, r).Piece ? 1 : 0;
    if (s.Mode == TrainingMode::Moves && pieces > 1)
        return std::to_string(pieces) + " pieces in the piece-movement mode";
    // Only modes for which PlaysOnTheBoard holds must still match the board their command drew.
    if (chess::PlaysOnTheBoard(s.Mode) && s.Board != drawn)
        return "the board differs from the one mode " + Number(s.Mode) + " drew";
    return {};
}

} // namespace testing_support
