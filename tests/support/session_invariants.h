// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invariants of the training state that every random session checks after each action,
// whether it drives the logic directly or through the real window.

#include <string>

#include "chess/window/training_state.h"

namespace testing_support {

// " at e4": where a broken rule was found, for the failure message.
std::string Where(int col, int row);

// Checks the mode and its click state, at most one
// piece in the piece-movement mode, and in the opening and game-position modes the board that
// the mode command drew (`drawn`). Returns the first invariant broken, or "".
std::string BrokenModel(const chess::TrainingState& state, const chess::TBoard& drawn);

} // namespace testing_support
