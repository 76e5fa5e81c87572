// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's three windows, created in the start-up order: the main window (whose creation
// runs FormCreate, so that it starts in "Piece movements"), the help window and the position
// chooser; the main window is handed the other two. The program, its tests, the benchmarks and
// the screenshot tool all start the windows through this one place.

#include "chess/window/qt/tf_chess.h"
#include "help/qt/tf_help.h"
#include "position/qt/tf_position.h"

namespace chess {

struct ProgramWindows {
    ProgramWindows();

    TfChess fChess;
    help::TfHelp fHelp;
    position::TfPosition fPosition{&fChess};
};

} // namespace chess
