// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/program_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <string>

namespace common::qt {

namespace {

QString TranslatedWhole(const std::string& text) {
    return QCoreApplication::translate("Quorvane", text.c_str());
}

} // namespace

QString Translated(std::string_view text) {
    const std::string source(text);
    const QString whole = TranslatedWhole(source);
    const QString english = QString::fromStdString(source);
    // Translate returns the source unchanged when the catalogue has no entry, so only a multi-line
    // text missing as a whole goes on to the per-line pass; a text found whole, or a one-line
    // text, is returned directly.
    if (whole != english || !english.contains(QLatin1String("\r\n"))) return whole;
    QStringList lines = english.split(QLatin1String("\r\n"));
    for (QString& line : lines)
        if (!line.isEmpty()) line = TranslatedWhole(line.toStdString());
    return lines.join(QLatin1String("\r\n"));
}

} // namespace common::qt
