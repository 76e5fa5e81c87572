// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts in the user's language. The core composes English; the windows show
// every text of the core through Translated(), in the one context "Quorvane" that the
// catalogues use. The windows' own texts use QCoreApplication::translate in that context.

#include <QString>

#include <string_view>

namespace common::qt {

// The text in the loaded catalogue's language, or as given where the catalogue has none. A
// text of several lines that the catalogue lacks as a whole is translated line by line: the
// core joins whole texts with line breaks (the general rules above a piece's rule).
QString Translated(std::string_view text);

} // namespace common::qt
