// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() does it, reporting when the main window is first shown.

#include <QApplication>

#include "chess/window/qt/program_start.h"
#include "chess/window/qt/program_windows.h"
#include "startup_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    chess::PrepareApplication();
    chess::ProgramWindows windows;
    windows.fChess.show();
    bench_support::ReportFirstShown(windows.fChess);
    return 0;
}
