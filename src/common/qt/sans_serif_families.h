// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sans-serif families that Windows has installed, as Windows classes them. Qt's font
// database does not say which families are sans-serif; Windows does, from each font's own
// description of its design.

#include <QStringList>

namespace common::qt {

// The installed families that Windows classes as sans-serif (FF_SWISS), drawn from outlines,
// proportionally spaced and holding Latin letters, in alphabetical order. Windows only.
QStringList InstalledSansSerifFamilies();

} // namespace common::qt
