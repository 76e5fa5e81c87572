// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the About box.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/qt/program_fonts.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
using namespace chess::layout;

// Both helpers dereference findChild's result directly, so they need the window's contents, which
// are only made on the first show.
QString Title(const Program& program) {
    return program.fHelp.findChild<QLabel*>(QStringLiteral("stTitle"))->text();
}
QString Text(const Program& program) {
    return program.fHelp.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
}

TEST(HelpWindow, HasItsCaptionsAndPlaces) {
    RunFolder folder;
    Program program;
    const help::TfHelp& window = program.fHelp;
    EXPECT_EQ(window.windowTitle(), "Quorvane");
    // Size and position come from the HelpWindow entry of the layout table.
    EXPECT_EQ(window.size(), QSize(HelpWindow.Width, HelpWindow.Height));
    EXPECT_EQ(window.pos(), QPoint(HelpWindow.X, HelpWindow.Y));
    // Neither the maximize hint nor the minimize hint may be set on the help window.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The contents are made when the window is first shown, and start with the quick title.
    EXPECT_EQ(window.findChild<QPlainTextEdit*>(), nullptr);
    program.fHelp.show();
    EXPECT_EQ(Title(program), "\"Quorvane\" quick start.");
    const auto* title = window.findChild<QLabel*>(QStringLiteral("stTitle"));
    // The title's place comes from the HelpTitle layout entry, and its font is bold at 20 pixels.
    EXPECT_EQ(title->geometry(), Rect(HelpTitle));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pixelSize(), 20);
    const auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_EQ(memo->geometry(), Rect(HelpText));
    EXPECT_TRUE(memo->isReadOnly());
    // The help text is fixed-pitch: characters of different shapes are equally wide.
    // (Under Windows' offscreen platform the tests have Liberation Mono stand in for it; Qt
    // gives a stand-in's name in small letters.)
    EXPECT_EQ(QFontInfo(memo->font()).family().toLower(),
              QFont::substitute(common::qt::HelpFontFamily()).toLower());
    // Equal advances for the narrow 'i', the wide 'm' and 'W' show that the font really is
    // fixed-pitch, whatever family name it reports.
    const QFontMetrics metrics(memo->font());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance('W'));
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('m')), metrics.horizontalAdvance('W'));
    EXPECT_EQ(memo->font().pixelSize(), 17);
    // The text box must not take focus by Tab.
    EXPECT_FALSE(memo->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("btClose"))->geometry(),
              Rect(CloseButton));
}

// Each help command shows its text when the window is hidden and only hides it otherwise.
TEST(HelpWindow, HelpCommandsToggleTheWindow) {
    RunFolder folder;
    Program program;

    // The window is hidden, so the command loads the quick-start title and text and shows them.
    program.Choose("mHelpQuick");
    EXPECT_TRUE(program.fHelp.isVisible());
    EXPECT_EQ(Title(program), "\"Quorvane\" quick start.");
    EXPECT_EQ(Text(program), "Quick start, line 1\nQuick start, line 2");

    // While the window is visible, a different help command only hides it; the title left over
    // from the quick start proves nothing was loaded.
    program.Choose("mHelpChess");
    EXPECT_FALSE(program.fHelp.isVisible());
    EXPECT_EQ(Title(program), "\"Quorvane\" quick start.") << "a hiding command loads nothing";

    // With the window hidden again, the same command now loads the chess help and shows it.
    program.Choose("mHelpChess");
    EXPECT_TRUE(program.fHelp.isVisible());
    EXPECT_EQ(Title(program), "Chess game help.");
    EXPECT_EQ(Text(program), "The pieces\n\nThe board");

    // Closing through btClose hides the window like a hiding command does, so the next command
    // shows the window again.
    QTest::mouseClick(program.fHelp.findChild<QPushButton*>(QStringLiteral("btClose")),
                      Qt::LeftButton);
    EXPECT_FALSE(program.fHelp.isVisible());
    program.Choose("mHelpHelp");
    EXPECT_TRUE(program.fHelp.isVisible());
    EXPECT_EQ(Title(program), "\"Quorvane\" help.");
    // The expected text is UTF-8 with a non-ASCII letter, so this checks that the help file is
    // read as UTF-8.
    EXPECT_EQ(Text(program), QString::fromUtf8("Program help: L\xc3\xa4ufer"));
}

TEST(HelpWindow, AMissingHelpFileIsReportedAndTheWindowStaysHidden) {
    RunFolder folder;
    Program program;
    // The file is removed after the program has started, so the failure only shows up when the
    // command runs.
    folder.Remove(QStringLiteral("chess.txt"));
    BoxAnswerer watcher;
    program.Choose("mHelpChess");

    // Exactly one Critical box appears, naming the missing file, and the window stays hidden.
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(watcher.Boxes[0].Text.contains("chess.txt")) << watcher.Boxes[0].Text.toStdString();
    EXPECT_FALSE(program.fHelp.isVisible());

    // The other help files still load; the box count stays at one, so this command raises no box.
    program.Choose("mHelpQuick");
    EXPECT_TRUE(program.fHelp.isVisible());
    EXPECT_EQ(watcher.Boxes.size(), 1u);
}

TEST(AboutBox, ShowsThreeLinesEvenWithInformationSwitchedOff) {
    RunFolder folder;
    Program program;
    // Info messages are switched off before About is chosen, yet the About box still appears.
    program.Choose("mOptionsMess");
    BoxAnswerer watcher;
    program.Choose("mHelpAbout");

    ASSERT_EQ(watcher.Boxes.size(), 1u);
    const SeenBox& box = watcher.Boxes[0];
    EXPECT_EQ(box.Title, "About \"Quorvane\"");
    EXPECT_EQ(box.Icon, QMessageBox::Information);
    EXPECT_EQ(box.Buttons, 1);
    // Splitting on '\n' gives four lines: two of description, an empty one, and one that carries
    // "1.0".
    const QStringList lines = box.Text.split('\n');
    ASSERT_EQ(lines.size(), 4) << box.Text.toStdString();
    EXPECT_EQ(lines[0], "Interactive absolute beginners introduction to chess:");
    EXPECT_EQ(lines[1], "Learn how to set up the chess board and how to move the chess pieces.");
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].contains("1.0"));
    // No carriage return may remain in the text.
    EXPECT_FALSE(box.Text.contains('\r'));
}

} // namespace
