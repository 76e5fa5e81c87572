// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/board_keyboard.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "chess/model/types.h"
#include "support/qt/qt_fixture.h"
#include "support/test_notation.h"

namespace qt_testing {

namespace {

struct Place {
    bool Palette = false;
    int Col = 0; // board column, or palette column 1..8
    int Row = 0; // board row, or palette row: 1 the pieces, 2 the pawns
};

Place PlaceOf(const std::string& name) {
    if (name[0] == 'P') {
        const int slot = std::stoi(name.substr(1));
        return {true, (slot - 1) % 8 + 1, slot <= 8 ? 1 : 2};
    }
    const chess::Square square = chess::ParseField(name).value();
    return {false, square.Col, square.Row};
}

} // namespace

BoardKeyboard::BoardKeyboard(Program& program) : program_(program) {
    EXPECT_TRUE(program.Activate());
}

void BoardKeyboard::Press(Qt::Key key) const {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget*>(&program_.fChess), key);
    SettleBoxes();
    // A message box the key opened has been answered. The desktop then gives the main window
    // back the keyboard; the offscreen platform leaves that to the test, and on a slow machine
    // (valgrind) even activates the box after it has closed.
    const QWidget* active = QApplication::activeWindow();
    if (!program_.fChess.isActiveWindow() || (active && !active->isVisible())) {
        EXPECT_TRUE(program_.Activate());
    }
}

void BoardKeyboard::Press(std::initializer_list<Qt::Key> keys) const {
    for (Qt::Key key : keys)
        Press(key);
}

std::string BoardKeyboard::CursorOn() const {
    const auto* mark = program_.Child<QWidget>("boardCursor");
    if (!mark || !mark->isVisible()) return "hidden";
    return PictureAt(program_, mark->geometry());
}

// The shortest way by the cursor's rules: within the board or the palette straight there;
// between them along column h, row 8 for the pieces and row 1 for the pawns.
void BoardKeyboard::GoTo(const std::string& target) const {
    const Place to = PlaceOf(target);
    for (int step = 0; step < 40; ++step) {
        const std::string on = CursorOn();
        if (on == target) return;
        ASSERT_NE(on, "elsewhere");
        if (on == "hidden") {
            Press(Qt::Key_Up);
            continue;
        }
        const Place at = PlaceOf(on);
        if (at.Palette != to.Palette) {
            if (at.Palette) {
                Press(Qt::Key_Left);
            } else {
                const int row = to.Row == 1 ? 8 : 1;
                Press(at.Row != row ? (at.Row < row ? Qt::Key_Up : Qt::Key_Down) : Qt::Key_Right);
            }
        } else if (at.Row != to.Row) {
            // Board rows count upwards, palette rows downwards.
            Press((at.Row < to.Row) != to.Palette ? Qt::Key_Up : Qt::Key_Down);
        } else {
            Press(at.Col < to.Col ? Qt::Key_Right : Qt::Key_Left);
        }
    }
    FAIL() << "the cursor did not reach " << target << ", it is on " << CursorOn();
}

void BoardKeyboard::Click(const std::string& target) const {
    GoTo(target);
    Press(Qt::Key_Space);
}

} // namespace qt_testing
