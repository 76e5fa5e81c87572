// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the page's start (page_bench.py): a minimal Qt Widgets page built with the
// same Qt, in Qt's own page: an empty main window of the program's size with a menu bar, shown
// at its own size as the program's is.

#include <QApplication>
#include <QMainWindow>

#include "empty_main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    bench_support::BuildEmptyMainWindow(window);
    window.showNormal();
    return QApplication::exec();
}
