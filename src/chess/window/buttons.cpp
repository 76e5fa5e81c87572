// The Hints, Show and Pawns buttons.

#include "chess/window/training.h"

namespace chess {

void Training::btHintClick() {}
void Training::btShowClick() {}
void Training::btPawnsClick() {}

} // namespace chess
