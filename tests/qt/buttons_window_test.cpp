// SPDX-License-Identifier: GPL-3.0-or-later
// The Hints and Show buttons of the real window, clicked as a user would.

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chess/window/qt/memo_box.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

// With the pawn on e2 selected, Hints writes the general rule and the pawn rule on two lines. A
// second click empties the memo again, so the button shows and hides the rules in turn.
TEST(Buttons, HintsWritesTheRulesOfTheSelectedPiece) {
    RunFolder folder;
    Program program;
    program.Choose("mChessBegin");
    program.ClickField("e2");
    program.Click("btHint");
    const auto* hint = program.Child<chess::qt::MemoBox>("edHint");
    EXPECT_EQ(hint->toPlainText(),
              "General rule: You may not capture your own pieces.\n"
              "The pawns can only move forward one square at a time, except for their very "
              "first move where they can move forward two squares. You may not jump over other "
              "pieces.");
    program.Click("btHint");
    EXPECT_EQ(hint->toPlainText(), "");
}

// Frame 1 marks the selected knight on g1 in blue, frames 3 and 4 mark its two targets in green,
// and frame 5 staying hidden shows that no further field is framed.
TEST(Buttons, ShowFramesTheKnightsTargets) {
    RunFolder folder;
    Program program;
    program.Choose("mChessBegin");
    program.ClickField("g1");
    program.Click("btShow");
    EXPECT_EQ(FrameOn(program, 1), "g1 #0000FF");
    EXPECT_EQ(FrameOn(program, 3), "f3 #00FF00");
    EXPECT_EQ(FrameOn(program, 4), "h3 #00FF00");
    EXPECT_EQ(FrameOn(program, 5), "hidden");
}

} // namespace
