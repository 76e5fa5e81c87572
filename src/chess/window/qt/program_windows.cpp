// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/program_windows.h"

namespace chess {

ProgramWindows::ProgramWindows() {
    // Every member is built before this body runs, so both addresses are valid.
    fChess.SetHelpWindow(&fHelp);
    fChess.SetPositionChooser(&fPosition);
}

} // namespace chess
