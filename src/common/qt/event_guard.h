// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boundary between Qt's event loop and the program's handlers: every handler runs
// through RunGuarded, so that no exception ever leaves it into the event loop.

#include <functional>

class QWidget;

namespace common::qt {

// Runs `handler`. A file that cannot be loaded (common::FileLoadError) ends the handler and is
// reported in the standard error box, which names the file, and the reason for refusing it
// where there is one; any other exception ends it too and is reported with its message. The
// box is modal, with `parent` as its owner, and comes after the boxes the handler opened.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);

} // namespace common::qt
