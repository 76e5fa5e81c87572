// SPDX-License-Identifier: GPL-3.0-or-later
#include "pieces.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "staunton.h"

namespace pictures {

namespace {

// Width of the outline in frame units (1.4 pixels on a 60 pixel field).
constexpr double OutlineWidth = 2.3;

struct PieceColors {
    QColor BodyTop, BodyBottom; // the body's gentle shading
    QColor Outline;             // the outline and the carved lines inside the piece
};

PieceColors ColorsOf(bool white) {
    if (white)
        return {QColor(0xFF, 0xFF, 0xFD), QColor(0xF0, 0xEB, 0xE2), QColor(0x1C, 0x17, 0x12)};
    return {QColor(0x4A, 0x45, 0x42), QColor(0x16, 0x14, 0x13), QColor(0xDC, 0xE0, 0xEA)};
}

} // namespace

void DrawPiece(QPainter& painter, const QRectF& cell, std::string_view piece, bool white) {
    const PieceShape shape = StauntonShape(piece);
    const PieceColors colors = ColorsOf(white);
    // The body is shaded from the top of the tallest piece down to the base line.
    QLinearGradient shade(0, BaseLine - 84, 0, BaseLine);
    shade.setColorAt(0, colors.BodyTop);
    shade.setColorAt(1, colors.BodyBottom);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(cell.topLeft());
    painter.scale(cell.width() / FrameUnits, cell.height() / FrameUnits);
    painter.setPen(QPen(colors.Outline, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    for (const QPainterPath& part : shape.Parts)
        painter.drawPath(part);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.Lines);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.Outline);
    painter.drawPath(shape.Dots);
    painter.restore();
}

} // namespace pictures
