// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus from the keyboard, as desktop programs offer them: Alt with an item's mnemonic
// letter opens its menu, and F10 opens the first menu of the bar. The captions keep their
// look: where the style would underline the mnemonic letters all the time, they are not
// underlined (on Windows the platform's style shows them while Alt is held).

class QMainWindow;

namespace chess::qt {

// Sets up the keyboard access of `window`'s menu bar, whose menus must exist already. Adds no
// item shortcut: F10 belongs to the window.
void EnableKeyboardMenus(QMainWindow* window);

} // namespace chess::qt
