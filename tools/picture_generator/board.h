// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 600 x 600 board picture of the main window: a wooden frame with the row digits down the
// left edge and the column letters along the bottom, and the 64 squares with dark lines between
// them, each square exactly under its field picture.

#include <QImage>
#include <QString>

namespace pictures {

// labelFont is the family of the font for the digits and letters. At scale 2 the picture has
// twice as many pixels for screens of double density: the same board, with its lines, digits
// and letters drawn sharp at that density and the wood enlarged smoothly.
QImage BoardPicture(const QString& labelFont, int scale = 1);

} // namespace pictures
