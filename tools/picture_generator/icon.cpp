// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <QPainterPath>

#include "pieces.h"
#include "wood.h"

namespace pictures {

QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Filled transparent so the corners outside the rounded frame stay see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The frame: a rounded square of frame wood.
    const double s = size;
    QPainterPath frame;
    // Everything scales with size: a 2 percent inset and a 16 percent corner radius, so at 256 a
    // 245.76-pixel square with 40.96-pixel corners.
    frame.addRoundedRect(QRectF(0.02 * s, 0.02 * s, 0.96 * s, 0.96 * s), 0.16 * s, 0.16 * s);
    // The clip limits the wood to the rounded shape and is dropped again before the squares are
    // drawn.
    painter.setClipPath(frame);
    painter.drawImage(0, 0, WoodTexture(QSize(size, size), FrameWood(), true));
    painter.setClipping(false);

    // Two light and two dark squares inside it.
    const QRectF inner(0.12 * s, 0.12 * s, 0.76 * s, 0.76 * s);
    // Each texture is half the inner area, rounded to whole pixels.
    const QImage light = WoodTexture(inner.size().toSize() / 2, LightSquareWood());
    const QImage dark = WoodTexture(inner.size().toSize() / 2, DarkSquareWood());
    const double half = inner.width() / 2;
    // A light square at top left and bottom right, dark ones on the other diagonal.
    painter.drawImage(inner.topLeft(), light);
    painter.drawImage(inner.topLeft() + QPointF(half, 0), dark);
    painter.drawImage(inner.topLeft() + QPointF(0, half), dark);
    painter.drawImage(inner.topLeft() + QPointF(half, half), light);

    // The knight's box reaches 4 percent of the size beyond the squares on every side, so the
    // piece is drawn larger than the four squares.
    DrawPiece(painter, inner.adjusted(-0.04 * s, -0.04 * s, 0.04 * s, 0.04 * s), "knight", true);
    return image;
}

} // namespace pictures
