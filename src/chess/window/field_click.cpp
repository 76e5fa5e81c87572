#include "chess/window/field_click.h"

#include "chess/window/training.h"

namespace chess {

void FieldClick(TrainingState& /*state*/, int /*col*/, int /*row*/, ChessView& /*view*/) {
    // The click state machine of the five modes comes here.
}

void Training::imFieldClick(int number) {
    FieldClick(state_, (number - 1) % 8 + 1, (number - 1) / 8 + 1, view_);
}

} // namespace chess
