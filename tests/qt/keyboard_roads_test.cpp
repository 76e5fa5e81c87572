// SPDX-License-Identifier: GPL-3.0-or-later
// The board from the keyboard alone: the cursor is moved with the arrow keys and Space clicks
// the picture under it, in whole roads through the real window. The exercises are chosen from
// the menu as before.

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

// Where frame `frame` stands and in which colour, as "e4 #00FF00" or "P1 #0000FF"; "hidden"
// when hidden.
std::string FrameOn(const Program& program, int frame) {
    const chess::qt::HighlightFrames& frames = program.fChess.Frames();
    if (!frames.Shown(frame)) return "hidden";
    const std::string at = PictureAt(program, frames.TopLeft(frame));
    return at + " " + frames.Colour(frame).name().toUpper().toStdString();
}

std::string Piece(const Program& program, const char* field) {
    const chess::Square square = chess::ParseField(field).value();
    const chess::TField& f = program.fChess.State().Board(square.Col, square.Row);
    if (!f.Piece) return "empty";
    return std::string(chess::ColorName(f.Piece->Side)) + " " +
           std::string(chess::PieceName(f.Piece->Kind));
}

TEST(KeyboardRoads, OpeningPawnFromE2ToE4) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.Choose("mChessBegin");
    BoardKeyboard keys(program);

    keys.Click("e2");
    EXPECT_EQ(FrameOn(program, 1), "e2 #0000FF");
    keys.GoTo("e4");
    keys.Press(Qt::Key_Return); // Return clicks as Space does
    EXPECT_EQ(FrameOn(program, 2), "e4 #00FF00");
    keys.Click("e5");
    EXPECT_EQ(FrameOn(program, 2), "e5 #FF0000");
    EXPECT_TRUE(watcher.Boxes.empty());
    EXPECT_EQ(Piece(program, "e2"), "white pawn");

    keys.Click("e2"); // unselect
    EXPECT_EQ(FrameOn(program, 1), "hidden");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Piece);
}

TEST(KeyboardRoads, WhiteKingsideCastling) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.Choose("mChessCastling");
    BoardKeyboard keys(program);
    for (const char* field : {"e1", "g1", "h1", "f1"})
        keys.Click(field);

    EXPECT_EQ(Piece(program, "g1"), "white king");
    EXPECT_EQ(Piece(program, "f1"), "white rook");
    EXPECT_EQ(Piece(program, "e1"), "empty");
    EXPECT_EQ(Piece(program, "h1"), "empty");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Done);
    ASSERT_EQ(watcher.Boxes.size(), 2u);
    EXPECT_EQ(watcher.Boxes[1].Text, "This move ends kingside castling");
}

// Every piece is taken from the palette with the keys; a placed piece's palette picture still
// holds the cursor, and Space on it does what a click does: nothing.
TEST(KeyboardRoads, CompleteWhiteSetUpThroughThePaletteEndsWithSetupDone) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.Choose("mChessSetup");
    BoardKeyboard keys(program);
    for (int slot = 1; slot <= 16; ++slot) {
        keys.Click("P" + std::to_string(slot));
        EXPECT_EQ(program.fChess.State().PaletteIndex, slot);
        const char* square = WhiteStartSquare(slot);
        keys.Click(square);
        EXPECT_EQ(Piece(program, square),
                  "white " + std::string(chess::PieceName(chess::KindOfSlot(slot))))
            << square;
        if (slot == 1) {
            keys.Click("P1"); // the king's picture, switched off once the king stands
            EXPECT_EQ(keys.CursorOn(), "P1");
            EXPECT_EQ(FrameOn(program, 1), "hidden");
            EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Piece);
        }
    }
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Setup done");
    EXPECT_EQ(program.fChess.State().SetupCount, 17);
}

TEST(KeyboardRoads, PinnedKnightInMiddleGameTwoIsFramedRedWithItsBox) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.fChess.SetPositionChooserDisplay([](position::TfPosition& chooser) {
        chooser.findChild<QRadioButton*>(QStringLiteral("rbPosMid2"))->click();
        chooser.btSelectClick();
    });
    program.Choose("mChessGame");
    BoardKeyboard keys(program);
    ASSERT_EQ(Piece(program, "f6"), "black knight");

    keys.Click("f6");
    EXPECT_EQ(FrameOn(program, 1), "f6 #0000FF");
    keys.Click("d5");
    EXPECT_EQ(FrameOn(program, 2), "d5 #FF0000");
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Invalid move");
    EXPECT_EQ(watcher.Boxes[0].Text, "This move would put the black king into check!");
}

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
