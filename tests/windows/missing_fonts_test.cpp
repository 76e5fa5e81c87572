// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows that lacks Arial and Consolas (Wine without font replacements has neither): the
// windows' texts take the system's own window family, not the first family Qt knows, and the
// help text a stand-in whose columns line up.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>

#include "common/qt/program_fonts.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

TEST(MissingFonts, TheWindowsTakeTheSystemFamilyAndTheHelpTextLinesUp) {
    ASSERT_NE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), "Arial")
        << "this check needs a Windows without Arial";
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    ASSERT_NE(QFontInfo(QFont(system)).family(), QFontDatabase::families().value(0))
        << "the system's window family is installed";

    RunFolder folder;
    Program program;
    program.Choose("mHelpQuick");
    for (const QWidget* widget :
         {static_cast<const QWidget*>(program.Child<QLabel>("stTitle")),
          static_cast<const QWidget*>(program.Child<QPushButton>("btHint")),
          static_cast<const QWidget*>(program.fHelp.findChild<QLabel*>("stTitle"))})
        EXPECT_EQ(QFontInfo(widget->font()).family(), system) << widget->objectName().toStdString();

    const QFont help = program.fHelp.findChild<QPlainTextEdit*>("Memo1")->font();
    std::printf("window family: %s; help text: %s\n", qPrintable(system),
                qPrintable(QFontInfo(help).family()));
    const QFontMetricsF metrics(help);
    for (const QChar c : QStringLiteral("iW .0"))
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('m')))
            << c.toLatin1();
}

} // namespace
