// SPDX-License-Identifier: GPL-3.0-or-later
// The main routine of the tests that drive the Qt windows: one application object for the
// whole run, with the program's fonts, on the offscreen platform unless the caller chose
// another one.

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "common/qt/program_fonts.h"

namespace {

// The offscreen platform's screen is 800 x 600 unless configured, too small for the main
// window, which would then be moved onto it. The tests get a desktop screen of 1920 x 1080.
void UseDesktopSizedOffscreenScreen(QTemporaryFile& config) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !config.open()) return;
    config.write(R"({"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryFile screenConfig;
    UseDesktopSizedOffscreenScreen(screenConfig);
    QApplication application(argc, argv);
    common::qt::UseProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
