// SPDX-License-Identifier: GPL-3.0-or-later
// The main window running right to left, as it does in Arabic: every component in the mirrored
// place of the layout table, but the board, which moves as a whole and keeps a1 at its bottom
// left; text boxes begin their lines at the right; the board cursor enters the palette on the
// side where it stands.

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/qt/program_language.h"
#include "support/qt/board_keyboard.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
namespace layout = chess::layout;

class RightToLeft : public ::testing::Test {
  protected:
    RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
    ~RightToLeft() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

// The mirrored left edge of a component of the main window, `width` wide at `x`.
int Mirrored(int x, int width) {
    return layout::MainWindow.Width - x - width;
}

TEST(WritingDirection, ArabicRunsTheWindowsRightToLeftAndEnglishLeftToRight) {
    common::qt::UseLanguage(QLocale(QStringLiteral("ar")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    common::qt::UseLanguage(QLocale(QLocale::English));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(RightToLeft, PanelsAreMirroredAndTheBoardMovesWhole) {
    RunFolder folder;
    Program program;
    const int board = Mirrored(layout::BoardPicture.X, layout::BoardPicture.Width);
    EXPECT_EQ(program.Child<QWidget>("imBoard")->x(), board);
    // a1 at the board's bottom left, h1 at its bottom right, where they stand on the picture.
    const int shift = board - layout::BoardPicture.X;
    EXPECT_EQ(program.Field("a1")->pos(),
              QPoint(layout::FieldPicture(1).X + shift, layout::FieldPicture(1).Y));
    EXPECT_EQ(program.Field("h1")->x(), layout::FieldPicture(8).X + shift);
    EXPECT_LT(program.Field("a1")->x(), program.Field("h1")->x());
    // The palette, the captions and the buttons in their mirrored places.
    for (int slot : {1, 8, 9, 16}) {
        const layout::Box box = layout::PalettePicture(slot);
        EXPECT_EQ(program.Child<QWidget>(PaletteObjectName(slot))->pos(),
                  QPoint(Mirrored(box.X, box.Width), box.Y))
            << slot;
    }
    for (const layout::Box& box : {layout::Instructions, layout::Hint, layout::HintButton,
                                   layout::ShowButton, layout::PawnsButton})
        EXPECT_EQ(program.Child<QWidget>(box.Name)->geometry(),
                  QRect(Mirrored(box.X, box.Width), box.Y, box.Width, box.Height))
            << box.Name;
    // A caption keeps its right edge where the mirrored table puts it, however wide it grows.
    const QLabel* title = program.Child<QLabel>("stTitle");
    EXPECT_EQ(title->geometry().right() + 1, layout::MainWindow.Width - layout::Title.X);
    // The text boxes begin their lines at the right.
    const auto* hint = program.Child<QPlainTextEdit>("edHint");
    EXPECT_EQ(hint->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    EXPECT_TRUE(hint->document()->defaultTextOption().alignment() & Qt::AlignRight);
}

// The palette stands left of column a: Left from column a enters it at the piece nearest the
// board, Left goes on away from the board, Right comes back.
TEST_F(RightToLeft, TheCursorEntersThePaletteLeftOfColumnA) {
    RunFolder folder;
    Program program;
    BoardKeyboard keys(program);
    keys.Press(Qt::Key_Up); // shows the cursor on a1
    ASSERT_EQ(keys.CursorOn(), "a1");
    keys.Press(Qt::Key_Left);
    EXPECT_EQ(keys.CursorOn(), "P9");
    keys.Press(Qt::Key_Left);
    EXPECT_EQ(keys.CursorOn(), "P10");
    keys.Press({Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(keys.CursorOn(), "a1");
    keys.Press(Qt::Key_Right);
    EXPECT_EQ(keys.CursorOn(), "b1") << "on the board the arrows keep their way";
}

} // namespace
