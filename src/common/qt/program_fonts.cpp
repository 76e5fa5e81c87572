// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/program_fonts.h"

#include <QApplication>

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

QFont UiFont(int pixels) {
    QFont font(UiFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont HelpFont(int pixels) {
    QFont font(HelpFontFamily());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}

void UseProgramFonts() {
    KeepToFontFamilies({UiFontFamily(), HelpFontFamily()});
    QFont font = QApplication::font();
    font.setFamilies({UiFontFamily()});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace common::qt
