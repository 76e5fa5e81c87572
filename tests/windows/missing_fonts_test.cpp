// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows that lacks Arial and Consolas (Wine without font replacements has neither): the
// windows' texts, the menus among them, take an installed sans-serif family, not the first
// family Qt knows (a serif in a new user's Wine prefix), and the help text a stand-in whose
// columns line up. QUORVANE_EXPECTED_FAMILY names the family the windows must take; where it is
// empty, the system's own window family.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>

#include "common/qt/program_fonts.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

TEST(MissingFonts, TheWindowsTakeAnInstalledSansSerifFamilyAndTheHelpTextLinesUp) {
    ASSERT_NE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), "Arial")
        << "this check needs a Windows without Arial";
    QString expected = qEnvironmentVariable("QUORVANE_EXPECTED_FAMILY");
    if (expected.isEmpty())
        expected = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    ASSERT_EQ(QFontInfo(QFont(expected)).family(), expected) << "the family is installed";
    ASSERT_NE(expected, QFontDatabase::families().value(0))
        << "the family is not the one Qt falls back to anyway";

    RunFolder folder;
    Program program;
    program.Choose("mHelpQuick");
    for (const QWidget* widget :
         {static_cast<const QWidget*>(program.Child<QLabel>("stTitle")),
          static_cast<const QWidget*>(program.Child<QPushButton>("btHint")),
          static_cast<const QWidget*>(program.fChess.menuBar()),
          static_cast<const QWidget*>(program.fHelp.findChild<QLabel*>("stTitle"))})
        EXPECT_EQ(QFontInfo(widget->font()).family(), expected)
            << widget->objectName().toStdString();

    const QFont help = program.fHelp.findChild<QPlainTextEdit*>("Memo1")->font();
    std::printf("window family: %s at %d px for 17; help text: %s\n", qPrintable(expected),
                common::qt::UiFont(17).pixelSize(), qPrintable(QFontInfo(help).family()));
    const QFontMetricsF metrics(help);
    for (const QChar c : QStringLiteral("iW .0"))
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('m')))
            << c.toLatin1();
}

} // namespace
