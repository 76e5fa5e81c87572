// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yardstick of the start-up benchmarks, on the desktop and in the browser: an empty main
// window with a menu bar and a client area of the program's size.

#include <QMainWindow>
#include <QMenuBar>

namespace bench_support {

inline void BuildEmptyMainWindow(QMainWindow& window) {
    window.menuBar()->addMenu(QStringLiteral("Chess"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(1260, 629);
}

} // namespace bench_support
