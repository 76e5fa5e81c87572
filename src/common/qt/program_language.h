// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the windows speak: English, or the language of a catalogue compiled into the
// program (":/translations/quorvane_<lang>.qm").

#include <QLocale>
#include <QString>

namespace common::qt {

// Installs the program's catalogue for `locale` and Qt's own (the standard buttons), and
// returns the language code it chose ("de", "pt_BR"), or an empty string where the program stays in
// English. A second call replaces the catalogues of the first.
QString UseLanguage(const QLocale& locale);

// UseLanguage for the system's language (LANG, LC_ALL, LC_MESSAGES; under "C" English).
QString UseSystemLanguage();

// The language code of the catalogue in use, or empty for English.
QString CurrentLanguage();

} // namespace common::qt
