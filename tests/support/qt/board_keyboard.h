// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard user of the main window's board: arrow keys, Space and Tab sent with QTest to
// the focused widget of the active main window, and where the board cursor stands, read from
// the widget that draws it.

#include <initializer_list>
#include <qnamespace.h>
#include <string>

namespace qt_testing {

struct Program;

class BoardKeyboard {
  public:
    // Makes the main window of `program` the active window.
    explicit BoardKeyboard(Program& program);

    // Sends a press and release of `key` where the keyboard's input goes.
    void Press(Qt::Key key) const;
    void Press(std::initializer_list<Qt::Key> keys) const;
    // Walks the cursor with arrow keys to the picture named as in CursorOn, showing it first.
    void GoTo(const std::string& target) const;
    // Walks there and presses Space.
    void Click(const std::string& target) const;

    // The picture under the board cursor: a field as "e4", a palette slot as "P9"; "hidden"
    // while the cursor is not shown.
    std::string CursorOn() const;

  private:
    Program& program_;
};

} // namespace qt_testing
