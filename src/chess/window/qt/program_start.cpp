// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/program_start.h"

#include <QApplication>
#include <QPixmap>

#include "chess/window/qt/raw_picture.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_language.h"

namespace chess {

QIcon ProgramIcon() {
    return QIcon(
        QPixmap::fromImage(qt::RawResourcePicture(QStringLiteral(":/pictures/quorvane.raw"))));
}

void PrepareApplication() {
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // The program's texts and Qt's own in the system's language, where Quorvane has it; then
    // the fonts, which depend on the language's script.
    common::qt::UseSystemLanguage();
    common::qt::UseProgramFonts();
    // Ties the windows to the installed desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace chess
