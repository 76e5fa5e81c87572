// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/program_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>

#include "common/qt/font_set.h"

namespace common::qt {

QString UiFontFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("Arial");
#else
    return QStringLiteral("Liberation Sans");
#endif
}

QString HelpFontFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("Consolas");
#else
    return QStringLiteral("Liberation Mono");
#endif
}

// On Windows, where a machine lacks Arial, the system's own window family (Segoe UI on Windows
// 10 and 11) comes next: Qt would otherwise take the first family it knows, whatever its kind.
// Elsewhere fontconfig gives the stand-in.
QStringList UiFontFamilies() {
    QStringList families{UiFontFamily()};
#ifdef Q_OS_WIN
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!system.isEmpty() && !families.contains(system)) families << system;
#endif
    return families;
}

QFont UiFont(int pixels) {
    QFont font;
    font.setFamilies(UiFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

namespace {

// Whether the columns of a text in `font` line up as a reader sees them: narrow and wide
// letters, the space and the digits equally wide. Qt's fixedPitch() cannot tell: it is a flag
// that some monospaced fonts lack (Noto Sans Mono).
bool LinesUp(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('m'));
    for (const QChar c : QStringLiteral("iW 0123456789"))
        if (!qFuzzyCompare(metrics.horizontalAdvance(c), width)) return false;
    return true;
}

} // namespace

// Where the help family is missing, the stand-in that fontconfig gives for it (its rules name
// one of the same widths, or the desktop's monospace family) is taken when its columns line up.
// Without such rules it gives the closest font of any kind, often a proportional one, whatever
// the style hint and the pitch asked for; then the first family that lines up is taken: the
// system's fixed font, then the families marked fixed-pitch.
QFont HelpFont(int pixels) {
    QFont font(HelpFontFamily());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    // No ligatures: a stand-in such as Nimbus Mono PS draws "fi" and "ff" as one glyph of one
    // column, which would move the rest of the line a column to the left.
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (LinesUp(font)) return font;
    QStringList standIns{QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family)) standIns << family;
    for (const QString& family : standIns) {
        QFont standIn = font;
        standIn.setFamilies({family});
        if (LinesUp(standIn)) return standIn;
    }
    return font;
}

void UseProgramFonts() {
    KeepToFontFamilies({UiFontFamily(), HelpFontFamily()});
    QFont font = QApplication::font();
    font.setFamilies(UiFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace common::qt
