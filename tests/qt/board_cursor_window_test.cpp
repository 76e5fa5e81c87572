// SPDX-License-Identifier: GPL-3.0-or-later
// The board cursor in the real window: where the arrow keys first show it, how a mouse click
// hides it, and how it lives beside Tab.

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "chess/model/notation.h"
#include "chess/window/qt/memo_box.h"
#include "support/qt/board_keyboard.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

TEST(BoardCursorInWindow, HiddenUntilTheFirstArrowWhichShowsItOnA1) {
    RunFolder folder;
    Program program;
    BoardKeyboard keys(program);
    EXPECT_EQ(keys.CursorOn(), "hidden");
    keys.Press(Qt::Key_Right);
    EXPECT_EQ(keys.CursorOn(), "a1");
    keys.Press({Qt::Key_Right, Qt::Key_Up, Qt::Key_Up});
    EXPECT_EQ(keys.CursorOn(), "b3");
    keys.Press({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    EXPECT_EQ(keys.CursorOn(), "a3") << "stops at the edge";
}

// The cursor lies above the frames and lets clicks through to the picture beneath.
TEST(BoardCursorInWindow, AMouseClickHidesItUntilTheNextArrow) {
    RunFolder folder;
    Program program;
    program.Choose("mChessBegin");
    BoardKeyboard keys(program);
    keys.Click("e2");
    QWidget* e2 = program.Child<QWidget>("imField13");
    const QWidget* mark = program.Child<QWidget>("boardCursor");
    const QWidget* frames = &program.fChess.Frames();
    EXPECT_GT(mark->parentWidget()->children().indexOf(const_cast<QWidget*>(mark)),
              mark->parentWidget()->children().indexOf(const_cast<QWidget*>(frames)));

    QTest::mouseClick(e2, Qt::LeftButton); // unselects the pawn through the cursor
    EXPECT_EQ(keys.CursorOn(), "hidden");
    EXPECT_EQ(FrameOn(program, 1), "hidden");
    keys.Press(Qt::Key_Down);
    EXPECT_EQ(keys.CursorOn(), "e2") << "shown where it was, not moved";

    QTest::mouseClick(program.Child<QWidget>("btHint"), Qt::LeftButton);
    EXPECT_EQ(keys.CursorOn(), "hidden");
}

// Tab visits only the three buttons and hides the cursor, so that Space presses the button;
// the arrows never move the focus between the buttons.
TEST(BoardCursorInWindow, TabStillVisitsOnlyTheButtonsAndTakesSpaceBack) {
    RunFolder folder;
    Program program;
    program.Choose("mChessSetup"); // shows Pawns
    BoardKeyboard keys(program);
    program.Child<QWidget>("btHint")->setFocus();

    keys.Press({Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down});
    EXPECT_EQ(keys.CursorOn(), "a1");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "btHint");

    QStringList visited;
    for (int step = 0; step < 3; ++step) {
        keys.Press(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"btShow", "btPawns", "btHint"}));
    EXPECT_EQ(keys.CursorOn(), "hidden");

    const auto* hint = program.Child<chess::qt::MemoBox>("edHint");
    keys.Press(Qt::Key_Space); // the focused Hints
    const QString rules = hint->toPlainText();
    EXPECT_FALSE(rules.isEmpty());

    keys.Press(Qt::Key_Up);
    keys.Press(Qt::Key_Space); // clicks a1, not the focused button
    EXPECT_EQ(hint->toPlainText(), rules) << "Hints was not pressed again";
    EXPECT_EQ(keys.CursorOn(), "a1");
}

} // namespace
