// SPDX-License-Identifier: GPL-3.0-or-later
// The position chooser: its look, and how a choice reaches the board.

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
using namespace chess::layout;

// An answer to the chooser that checks one radio button and then closes it by `close`.
std::function<void(position::TfPosition&)> Pick(const char* radio,
                                                std::function<void(QWidget*)> close) {
    // The returned answer is handed to a BoxAnswerer: it checks the named radio button and then
    // closes the chooser by one of the three ways below: the Select button, Escape or closing the
    // window.
    return [radio, close](position::TfPosition& chooser) {
        chooser.findChild<QRadioButton*>(QLatin1String(radio))->click();
        close(&chooser);
    };
}

void PressSelect(QWidget* chooser) {
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btSelect")), Qt::LeftButton);
}
void PressEscape(QWidget* chooser) {
    QTest::keyClick(chooser, Qt::Key_Escape);
}
void CloseWindow(QWidget* chooser) {
    chooser->close();
}

// The picture shown on field `number`, where number = (row - 1) * 8 + column. For example, a7 is 6
// * 8 + 1 = 49 and e4 is 3 * 8 + 5 = 29. The name reads piece_, then the piece's colour, then the
// square's colour.
QString Field(const Program& program, int number) {
    return ShownPicture(program.Child<QLabel>(QStringLiteral("imField%1").arg(number).toLatin1()));
}

bool Checked(const Program& program, const char* radio) {
    return program.fPosition.findChild<QRadioButton*>(QLatin1String(radio))->isChecked();
}

TEST(PositionChooser, HasItsCaptionsAndPlaces) {
    RunFolder folder;
    Program program;
    const position::TfPosition& chooser = program.fPosition;
    EXPECT_EQ(chooser.windowTitle(), "Quorvane: Game position");
    EXPECT_EQ(chooser.size(), QSize(Chooser.Width, Chooser.Height));
    EXPECT_EQ(chooser.pos(), QPoint(Chooser.X, Chooser.Y));
    EXPECT_FALSE(chooser.windowFlags() & Qt::WindowCloseButtonHint);

    const struct {
        const char* Name;
        const char* Caption;
    } radios[] = {
        {"rbPosOp1", " Opening I"},      {"rbPosOp2", " Opening II"},
        {"rbPosEnd1", " Endgame I"},     {"rbPosEnd2", " Endgame II"},
        {"rbPosMid1", " Middle game I"}, {"rbPosMid2", " Middle game II"},
    };
    // PositionRadios counts from 1, so entry `number` is compared with radios[number - 1], and
    // ASSERT_STREQ stops the test if the two tables are not in the same order.
    for (int number = 1; number <= 6; ++number) {
        const auto& radio = radios[number - 1];
        const Box& box = PositionRadios[number];
        ASSERT_STREQ(box.Name, radio.Name);
        const auto* button = chooser.findChild<QRadioButton*>(QLatin1String(radio.Name));
        ASSERT_NE(button, nullptr) << radio.Name;
        EXPECT_EQ(button->text(), radio.Caption);
        EXPECT_EQ(button->pos(), QPoint(box.X, box.Y));
        EXPECT_EQ(button->height(), box.Height);
        EXPECT_EQ(button->font().pixelSize(), 17);
        EXPECT_EQ(button->isChecked(), std::string(radio.Name) == "rbPosOp1");
    }
    EXPECT_EQ(chooser.findChild<QLabel*>("Label1")->text(), "Select sample game position:");
    EXPECT_EQ(chooser.findChild<QPushButton*>(SelectButton.Name)->geometry(), Rect(SelectButton));
}

// Select hands the checked Endgame II to the board: the mode becomes Position, the chooser is
// hidden and each piece stands on its field.
TEST(PositionChooser, SelectHandsTheCheckedPositionToTheBoard) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher(Pick("rbPosEnd2", PressSelect));
    program.Choose("mChessGame");

    const chess::TrainingState& state = program.fChess.State();
    EXPECT_EQ(state.Mode, chess::TrainingMode::Position);
    EXPECT_FALSE(program.fPosition.isVisible());
    // Endgame II: white king a1, rooks b1 and a7; black king c5, rooks c2 and e2.
    EXPECT_EQ(Field(program, 1), "king_wb");
    EXPECT_EQ(Field(program, 2), "rook_ww");
    EXPECT_EQ(Field(program, 49), "rook_wb");
    EXPECT_EQ(Field(program, 35), "king_bb");
    EXPECT_EQ(Field(program, 11), "rook_bw");
    EXPECT_EQ(Field(program, 13), "rook_bw");
    // Field 5 is e1; its column plus row is even, which makes it a dark square, so it shows
    // empty_b.
    EXPECT_EQ(Field(program, 5), "empty_b");
    EXPECT_EQ(state.Tables.BlackCheckmate()[1].Piece, chess::PieceKind::Rook);
    EXPECT_TRUE(watcher.Boxes.empty());
}

// Closing the chooser without Select keeps the last selection, which is Opening I before
// the first Select, and the radio buttons show it again.
TEST(PositionChooser, ClosingWithoutSelectKeepsTheLastSelection) {
    RunFolder folder;
    Program program;
    {
        BoxAnswerer watcher(Pick("rbPosEnd2", PressEscape));
        program.Choose("mChessGame");
    }
    EXPECT_EQ(Field(program, 29), "pawn_ww") << "Opening I: a white pawn on e4";
    EXPECT_EQ(Field(program, 28), "bishop_bb") << "Opening I: a black bishop on d4";
    EXPECT_TRUE(Checked(program, "rbPosOp1"));
    EXPECT_FALSE(Checked(program, "rbPosEnd2"));

    {
        BoxAnswerer watcher(Pick("rbPosMid1", PressSelect));
        program.Choose("mChessGame");
    }
    EXPECT_EQ(Field(program, 51), "knight_wb") << "Middle game I: a white knight on c7";
    program.Choose("mChessPieces");
    {
        BoxAnswerer watcher(Pick("rbPosOp2", CloseWindow));
        program.Choose("mChessGame");
    }
    EXPECT_EQ(Field(program, 51), "knight_wb");
    EXPECT_TRUE(Checked(program, "rbPosMid1"));
    EXPECT_FALSE(Checked(program, "rbPosOp2"));
}

} // namespace
