// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up: an empty main window with a menu bar, started the same way.

#include <QApplication>
#include <QMainWindow>

#include "empty_main_window.h"
#include "startup_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    bench_support::BuildEmptyMainWindow(window);
    window.show();
    bench_support::ReportFirstShown(window);
    return 0;
}
