// SPDX-License-Identifier: GPL-3.0-or-later
// The main routine of the tests that drive the Qt windows: one application object for the
// whole run, with the program's fonts, on the offscreen platform unless the caller chose
// another one.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "common/qt/program_fonts.h"
#include "common/qt/program_language.h"

namespace {

// The offscreen platform's screen is 800 x 600 unless configured, too small for the main
// window, which would then be moved onto it. The tests get a desktop screen of 1920 x 1080.
void UseDesktopSizedOffscreenScreen(QTemporaryFile& config) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
#ifdef Q_OS_WIN
    // The platform's arguments are split at every ':', so on Windows the file's name must hold
    // no drive letter: the file is made in the current folder and named relative to it.
    config.setFileTemplate(QStringLiteral("offscreen-screen-XXXXXX.json"));
#endif
    if (!config.open()) return;
    config.write(R"({"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    QString name = config.fileName();
#ifdef Q_OS_WIN
    name = QDir::current().relativeFilePath(name);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + name.toLocal8Bit());
}

// On Windows the offscreen platform knows only the fonts of the folder QT_QPA_FONTDIR (the
// Windows check gives it Liberation Sans and Mono), never the system's Arial and Consolas: there
// the Liberation fonts stand in for them, as they do through Wine's font replacements for the
// windows platform. They have the same widths.
void UseLiberationFontsOffscreenOnWindows() {
#ifdef Q_OS_WIN
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) return;
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Consolas"), QStringLiteral("Liberation Mono"));
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screenConfig;
    UseDesktopSizedOffscreenScreen(screenConfig);
    QApplication application(argc, argv);
    UseLiberationFontsOffscreenOnWindows();
    // A test of one language (QUORVANE_TEST_LANGUAGE: "de", "zh_CN") has the program's fonts for
    // it, as the program chooses them once it knows its language.
    const QString language = qEnvironmentVariable("QUORVANE_TEST_LANGUAGE");
    if (!language.isEmpty()) common::qt::UseLanguage(QLocale(language));
    common::qt::UseProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
