#pragma once
// The 600 x 600 board picture of the main window: a wooden frame with the row digits down the
// left edge and the column letters along the bottom, and the 64 squares with dark lines between
// them, each square exactly under its field picture.

#include <QImage>
#include <QString>

namespace pictures {

// labelFont is the family of the font for the digits and letters.
QImage BoardPicture(const QString& labelFont);

} // namespace pictures
