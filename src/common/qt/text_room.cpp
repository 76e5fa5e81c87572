// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/text_room.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace common::qt {

namespace {

// A sentence with every letter, for the width of ordinary text.
const QString Sample = QStringLiteral("The quick brown fox jumps over the lazy dog");

// Arial's room, in ems: the sample's advance (40,525 of Arial's 2,048 units to the em) and
// the line spacing (ascent 1,854, descent 434 and line gap 67 units).
constexpr double ArialSampleEms = 40525.0 / 2048;
constexpr double ArialLineEms = 2355.0 / 2048;

struct Ems {
    double Sample; // the sample's advance
    double Line;   // the line spacing
};

// `font`'s family's widths and line height, per pixel of size: measured at Arial's units per
// em, where no advance is rounded to whole pixels.
Ems Measured(QFont font) {
    constexpr int size = 2048;
    font.setPixelSize(size);
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(Sample) / size, metrics.lineSpacing() / size};
}

} // namespace

double RoomFill(const QFont& font) {
    const Ems ems = Measured(font);
    const double shrink = std::min(ArialSampleEms / ems.Sample, ArialLineEms / ems.Line);
    return shrink <= 1 ? shrink : 1 / shrink;
}

int PixelsInRoom(const QFont& font, int pixels) {
    const Ems ems = Measured(font);
    const double width = ArialSampleEms * pixels;
    // The boxes hold whole lines of pixels: one line of Arial at 17 pixels is 20 high.
    const double line = std::ceil(ArialLineEms * pixels);
    // A little allowance, so that a family of Arial's own metrics keeps its size exactly.
    const double fitting = std::min(width / ems.Sample, line / ems.Line) + 1e-6;
    return std::clamp(static_cast<int>(fitting), 1, pixels);
}

} // namespace common::qt
