// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact sheet of the 26 field pictures for looking them over: one row per piece (and one
// for the empty squares) with its four pictures white on light, white on dark, black on light
// and black on dark, at their true size on the left and four times enlarged, pixel for pixel,
// on the right.

#include <QDir>
#include <QImage>

namespace pictures {

// Reads the pictures back from the folder they were written to.
QImage ContactSheet(const QDir& res);

} // namespace pictures
