// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The piece palette: 16 pictures of the user's pieces in the fixed piece order.

#include "chess/window/chess_view.h"
#include "chess/window/training_state.h"

namespace chess {

// Loads the pieces of `colour` on squares of the other colour into the 16 palette pictures
// and enables each one.
void FillPalette(ChessView& view, Color colour);

// A click on palette slot 1..16: chooses the piece in the set-up mode, and in the
// piece-movement mode while no piece stands on the board; frames it in blue.
void PieceClick(TrainingState& state, int slot, ChessView& view);

} // namespace chess
