// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the README's screenshot from the program itself: it creates the three windows as the
// program does, in the run folder, chooses "Game opening" (or the mode command named by its
// third argument), clicks the pawn on e2 in the opening and saves what the main window paints,
// its menu bar included. "Game position" takes the chooser's first position. The windows speak
// the system's language (LANG), as the program's do.
// Usage: quorvane_screenshot RUN_DIR OUTPUT.png [MODE_ITEM]   (tools/screenshot.sh runs it
// under Xvfb)

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <cstdio>

#include "chess/window/qt/program_start.h"
#include "chess/window/qt/program_windows.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    chess::PrepareApplication(); // the system's language, and its fonts
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: quorvane_screenshot RUN_DIR OUTPUT.png [MODE_ITEM]\n");
        return 2;
    }
    const QString mode =
        argc == 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("mChessBegin");
    const QString output = QDir().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "quorvane_screenshot: no run folder %s\n", argv[1]);
        return 1;
    }

    chess::ProgramWindows windows;
    chess::TfChess& fChess = windows.fChess;
    fChess.SetPositionChooserDisplay(
        [](position::TfPosition& chooser) { chooser.btSelectClick(); });
    fChess.show();
    if (!QTest::qWaitForWindowExposed(&fChess)) {
        std::fprintf(stderr, "quorvane_screenshot: the main window was not shown\n");
        return 1;
    }

    auto* command = fChess.findChild<QAction*>(mode);
    auto* e2 = fChess.findChild<QLabel*>(QStringLiteral("imField13"));
    if (command == nullptr || e2 == nullptr) {
        std::fprintf(stderr, "quorvane_screenshot: the window has no %s or no e2\n",
                     qPrintable(mode));
        return 1;
    }
    command->trigger();
    if (mode == QStringLiteral("mChessBegin")) QTest::mouseClick(e2, Qt::LeftButton);
    QApplication::processEvents();

    if (!fChess.grab().save(output)) {
        std::fprintf(stderr, "quorvane_screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
