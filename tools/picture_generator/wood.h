// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Procedural wood: the light and dark squares and the board's frame. Everything is computed
// from fixed numbers, so every run draws exactly the same pixels.

#include <QColor>
#include <QImage>
#include <QSize>

namespace pictures {

// One kind of wood: its ground colour, the colour of its grain lines and a seed that gives
// each kind its own pattern.
struct WoodTone {
    QColor Ground;
    QColor Grain;
    unsigned Seed;
};

// Maple for the light squares, walnut for the dark squares, mahogany for the frame.
WoodTone LightSquareWood();
WoodTone DarkSquareWood();
WoodTone FrameWood();

// A piece of wood of the given size, its grain running from top to bottom (or from left to
// right when across is true).
QImage WoodTexture(QSize size, const WoodTone& tone, bool across = false);

} // namespace pictures
