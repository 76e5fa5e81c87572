// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the user meets the boxes of an action, now that no handler waits for a
// box: the frame stands before its box opens, two boxes come one after the other, whatever the
// handler showed after a box appears only once the box is answered, and a box is modal to the
// whole program. Each box is looked at while it is open.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "position/qt/tf_position.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

// What stood on the screen while each modal window was open.
struct Seen {
    QString Title;
    std::string Frame1, Frame2;
    int OpenBoxes;
    Qt::WindowModality Modality;
    std::string TitleShown;
    std::string OnF6;
};

int VisibleBoxes() {
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) && window->isVisible()) ++boxes;
    return boxes;
}

class BoxOrder : public ::testing::Test {
  protected:
    BoxOrder() {
        watcher.BeforeAnswer = [this](QWidget* window) {
            seen.push_back({window->windowTitle(), FrameOn(program, 1), FrameOn(program, 2),
                            VisibleBoxes(), window->windowModality(),
                            program.Child<QLabel>("stTitle")->text().toStdString(),
                            ShownPicture(program.Field("f6")).toStdString()});
        };
    }

    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    std::vector<Seen> seen;
};

TEST_F(BoxOrder, TheVerdictFrameStandsBeforeItsBoxOpens) {
    QRadioButton* middleGame = program.fPosition.findChild<QRadioButton*>("rbPosMid2");
    middleGame->setChecked(true);
    program.Choose("mChessGame");
    seen.clear();
    program.ClickField("f6"); // the pinned black knight
    program.ClickField("d5");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Title, "Invalid move");
    EXPECT_EQ(seen[0].Frame2, "d5 #FF0000");
    EXPECT_EQ(seen[0].Modality, Qt::ApplicationModal) << "nothing behind a box can be clicked";
}

// A rook of the wrong side: its box comes first, the red frame around it once it is answered.
TEST_F(BoxOrder, WhatTheHandlerShowsAfterABoxWaitsForItsAnswer) {
    program.Choose("mChessCastling");
    program.ClickField("e1");
    program.ClickField("g1"); // kingside castling begins: its box
    seen.clear();
    program.ClickField("a1");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Title, "Invalid move");
    EXPECT_EQ(seen[0].Frame1, "hidden");
    EXPECT_EQ(FrameOn(program, 1), "a1 #FF0000");
}

TEST_F(BoxOrder, TwoBoxesOfOneActionComeOneAfterTheOther) {
    program.fChess.ShowMessage("Invalid move", "The king has already been moved!",
                               chess::MessageKind::Error);
    program.fChess.ShowMessage("Check", "This move puts the black king into check!",
                               chess::MessageKind::Information);
    EXPECT_EQ(VisibleBoxes(), 1);
    SettleBoxes();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Title, "Invalid move");
    EXPECT_EQ(seen[0].OpenBoxes, 1);
    EXPECT_EQ(seen[1].Title, "Check");
    EXPECT_EQ(seen[1].OpenBoxes, 1);
}

// The game position's command writes its texts, opens the chooser and sets the board up only
// once a position is chosen.
TEST_F(BoxOrder, TheChooserOpensBeforeTheBoardIsSetUp) {
    program.Choose("mChessGame");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Title, program.fPosition.windowTitle());
    EXPECT_EQ(seen[0].TitleShown, "Game position moves.");
    EXPECT_EQ(seen[0].OnF6, "empty_b") << "the board of the piece movements, still empty";
    EXPECT_EQ(seen[0].Modality, Qt::ApplicationModal);
    EXPECT_EQ(ShownPicture(program.Field("f3")), "knight_ww");
}

} // namespace
