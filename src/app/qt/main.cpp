// Quorvane: the main window, the help window and the position chooser, then the event loop
// until the main window closes.

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "chess/window/qt/tf_chess.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_language.h"
#include "help/qt/tf_help.h"
#include "position/qt/tf_position.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    common::qt::UseProgramFonts();
    // The program's texts and Qt's own in the system's language, where Quorvane has it.
    common::qt::UseSystemLanguage();
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    const QString icon = QStringLiteral(":/pictures/quorvane.png");
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));

    chess::TfChess fChess; // runs FormCreate: the program starts in the piece-movement mode
    help::TfHelp fHelp;
    position::TfPosition fPosition(&fChess);
    fChess.SetHelpWindow(&fHelp);
    fChess.SetPositionChooser(&fPosition);

    fChess.show();
    return QApplication::exec();
}
