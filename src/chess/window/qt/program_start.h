// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the running application is given before the program's windows exist. The program and
// the start-up benchmark prepare it through this one place.

#include <QIcon>

namespace chess {

// The program icon, taken from its raw form in the program's data (no decoding).
QIcon ProgramIcon();

// Gives the application the program's fonts, its version, the catalogues of the system's
// language, the name of its desktop entry and the window icon.
void PrepareApplication();

} // namespace chess
