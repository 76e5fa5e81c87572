// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() does it, reporting when the main window is first shown.

#include <QApplication>

#include "chess/window/qt/tf_chess.h"
#include "help/qt/tf_help.h"
#include "position/qt/tf_position.h"
#include "startup_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    chess::TfChess fChess;
    help::TfHelp fHelp;
    position::TfPosition fPosition(&fChess);
    fChess.SetHelpWindow(&fHelp);
    fChess.SetPositionChooser(&fPosition);
    fChess.show();
    bench_support::ReportFirstShown(fChess);
    return 0;
}
