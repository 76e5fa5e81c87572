// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows on a small screen (run under Xvfb at 1366 x 768 and at 1280 x 720): each
// keeps its given place where it fits and is otherwise moved in just enough, never resized.

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
namespace layout = chess::layout;

struct Expected {
    QPoint Given;
    QSize Client;
};

// A window given at its entry of the layout table.
Expected GivenAt(const chess::layout::Box& box) {
    return {Rect(box).topLeft(), Rect(box).size()};
}

// Where a window given at `given` with `frame` size belongs on `available`.
QPoint Expect(QPoint given, QSize frame, const QRect& available) {
    return {std::min(given.x(), available.right() + 1 - frame.width()),
            std::min(given.y(), available.bottom() + 1 - frame.height())};
}

void ExpectOnScreen(const QWidget& window, const Expected& expected, const char* name) {
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    std::printf("%s: frame %d,%d %dx%d on %dx%d\n", name, frame.x(), frame.y(), frame.width(),
                frame.height(), available.width(), available.height());
    EXPECT_TRUE(available.contains(frame)) << name;
    EXPECT_EQ(frame.topLeft(), Expect(expected.Given, frame.size(), available)) << name;
    EXPECT_EQ(window.size(), expected.Client) << name << " keeps its size";
}

TEST(SmallScreen, EveryWindowLiesOnTheScreen) {
    RunFolder folder;
    Program program;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.fChess));
    const QRect available = program.fChess.screen()->availableGeometry();
    ASSERT_LE(available.width(), 1366) << "runs on a small screen";

    EXPECT_EQ(program.fChess.pos(), Rect(layout::MainWindow).topLeft())
        << "the main window fits as given";
    ExpectOnScreen(program.fChess, {Rect(layout::MainWindow).topLeft(), program.fChess.size()},
                   "main window");

    program.Choose("mHelpQuick");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.fHelp));
    ExpectOnScreen(program.fHelp, GivenAt(layout::HelpWindow), "help window");

    // The chooser, looked at while it is shown modally, then closed by Select.
    bool seen = false;
    BoxAnswerer watcher([&](position::TfPosition& chooser) {
        if (!seen && QTest::qWaitForWindowExposed(&chooser)) {
            seen = true;
            ExpectOnScreen(chooser, GivenAt(layout::Chooser), "chooser");
        }
        chooser.btSelectClick();
    });
    program.Choose("mChessGame");
    EXPECT_TRUE(seen);
}

} // namespace
