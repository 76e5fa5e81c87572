// SPDX-License-Identifier: GPL-3.0-or-later
// Quorvane: the main window, the help window and the position chooser, then the event loop
// until the main window closes. The command line knows only --help and --version.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "chess/window/qt/program_start.h"
#include "chess/window/qt/program_windows.h"
#include "common/qt/box_queue.h"
#include "common/qt/platform_start.h"

namespace {

// Answers --help and --version as every Qt program does (print, exit 0) and rejects every other
// option or argument (message on stderr, exit 1): the program takes nothing from the command
// line. Returns whether there were no arguments, so that the windows may start.
bool ReadCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quorvane: an interactive introduction to chess for absolute beginners."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application); // exits for --help, --version and unknown options
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'. Try '%s --help'.\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(extra.first()),
                     qPrintable(QCoreApplication::applicationName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    {
        // The command line is read before any window system is needed, so that --help and
        // --version answer in a terminal without a display.
        QCoreApplication commandLine(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
        if (!ReadCommandLine(commandLine)) return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    common::qt::PreparePlatform();
    chess::PrepareApplication();

    chess::ProgramWindows windows; // the program starts in the piece-movement mode
    // A picture that cannot be read at the start is reported first: the main window appears
    // once the start's boxes are answered.
    common::qt::BoxQueue::Instance().Then(
        [&windows] { common::qt::ShowMainWindow(windows.fChess); });
    return QApplication::exec();
}
