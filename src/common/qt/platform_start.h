// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs at start between the desktop and the browser, where Qt's WebAssembly platform
// draws every window into the page: one header, one source file for each (chosen by the build).

class QWidget;

namespace common::qt {

// Before the program's fonts and language are chosen. In the browser it adds the font files
// that the page packed (the program's own fonts and its language's), since the browser
// serves none; on the desktop the system serves them, and it does nothing.
void PreparePlatform();

// Shows the main window. On the desktop it stands where its layout places it. In the
// browser it is a framed window of its own size in the middle of the page, and the other
// windows keep their places relative to it: the page is no desktop with a corner to start
// from, and Qt's platform there would otherwise fill the page with every window.
void ShowMainWindow(QWidget& window);

} // namespace common::qt
