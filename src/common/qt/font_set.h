// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts that this process asks the system's font configuration about. Every text of the
// program is drawn in its own two families (program_fonts.h), so where fontconfig serves the
// fonts, the process sees only those families: each font the windows load is then found among
// a handful of fonts instead of among every font of the desktop (often hundreds), which the
// start-up pays for once per font size. The user's and the system's rules for drawing fonts
// (hinting, smoothing, sub-pixel order) apply as before.

#include <QStringList>

namespace common::qt {

// Narrows this process's font set to the fonts of `families` when every one of them is
// installed, and returns whether it did. Where one is missing, or where the system has no
// fontconfig, every font stays, so that a stand-in can be found. Call it before the first text
// is measured or drawn: Qt reads the font set once.
bool KeepToFontFamilies(const QStringList& families);

} // namespace common::qt
