#pragma once
// The click state machine of the 64 field pictures in all five modes.

#include "chess/window/chess_view.h"
#include "chess/window/training_state.h"

namespace chess {

// A click on field (col, row), both 1..8. Dispatches on state.Mode.
void FieldClick(TrainingState& state, int col, int row, ChessView& view);

} // namespace chess
