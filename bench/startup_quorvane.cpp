// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() does it, reporting when the main window is first shown.

#include <QApplication>

#include "chess/window/qt/program_start.h"
#include "chess/window/qt/program_windows.h"
#include "common/qt/box_queue.h"
#include "common/qt/platform_start.h"
#include "startup_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    common::qt::PreparePlatform();
    chess::PrepareApplication();
    chess::ProgramWindows windows;
    common::qt::BoxQueue::Instance().Then(
        [&windows] { common::qt::ShowMainWindow(windows.fChess); });
    bench_support::ReportFirstShown(windows.fChess);
    return 0;
}
