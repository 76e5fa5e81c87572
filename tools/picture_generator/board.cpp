// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "field_pictures.h"
#include "geometry.h"
#include "wood.h"

namespace pictures {

namespace {

const QColor LineColor(0x2E, 0x19, 0x0B);  // the lines between the squares
const QColor InlayColor(0xD9, 0xB3, 0x7A); // a thin light line around the squares
const QColor LabelColor(0xF6, 0xE6, 0xC4); // digits and letters
const QColor LabelShade(0x24, 0x10, 0x05); // their carved shadow

// The squares' area, from the left edge of column a to the right edge of column h.
QRect PlayingArea() {
    return QRect(QPoint(BoardX(1), BoardY(8)),
                 QPoint(BoardX(8) + FieldSize - 1, BoardY(1) + FieldSize - 1));
}

// Four mitred strips of frame wood, each with its grain running along its side.
void DrawFrame(QPainter& painter) {
    painter.drawImage(0, 0, WoodTexture(QSize(BoardSize, BoardSize), FrameWood(), true));
    const QPointF centre(BoardSize / 2.0, BoardSize / 2.0);
    const QImage upright = WoodTexture(QSize(BoardSize, BoardSize), FrameWood(), false);
    for (const double x : {0.0, double(BoardSize)}) {
        painter.save();
        painter.setClipPath([&] {
            QPainterPath side;
            side.addPolygon(QPolygonF({QPointF(x, 0), centre, QPointF(x, BoardSize)}));
            return side;
        }());
        painter.drawImage(0, 0, upright);
        painter.restore();
    }
    // A bevel: light along the top and left outer edges, dark along the bottom and right.
    painter.setPen(QPen(QColor(255, 235, 200, 90), 2));
    painter.drawLine(1, 1, BoardSize - 2, 1);
    painter.drawLine(1, 1, 1, BoardSize - 2);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 2));
    painter.drawLine(1, BoardSize - 1, BoardSize - 1, BoardSize - 1);
    painter.drawLine(BoardSize - 1, 1, BoardSize - 1, BoardSize - 1);
}

void DrawSquares(QPainter& painter) {
    const QRect area = PlayingArea();
    painter.fillRect(area.adjusted(-9, -9, 9, 9), LineColor);
    painter.fillRect(area.adjusted(-6, -6, 6, 6), InlayColor);
    painter.fillRect(area.adjusted(-4, -4, 4, 4), LineColor);
    const QImage light = EmptyField(false);
    const QImage dark = EmptyField(true);
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            painter.drawImage(BoardX(column), BoardY(row),
                              IsDarkSquare(column, row) ? dark : light);
}

void DrawLabel(QPainter& painter, const QRectF& box, const QString& text) {
    painter.setPen(LabelShade);
    painter.drawText(box.translated(1.5, 1.5), Qt::AlignCenter, text);
    painter.setPen(LabelColor);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Row digits beside their rows in the left margin, column letters below their columns.
void DrawLabels(QPainter& painter, const QString& family) {
    QFont font(family);
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    const QRect area = PlayingArea();
    const double leftMargin = area.left() - 9;
    const double bottomMargin = BoardSize - (area.bottom() + 10);
    for (int row = 1; row <= 8; ++row)
        DrawLabel(painter, QRectF(0, BoardY(row), leftMargin, FieldSize), QString::number(row));
    for (int column = 1; column <= 8; ++column)
        DrawLabel(painter, QRectF(BoardX(column), area.bottom() + 10, FieldSize, bottomMargin),
                  QString(QChar('a' + column - 1)));
}

} // namespace

QImage BoardPicture(const QString& labelFont, int scale) {
    QImage image(BoardSize * scale, BoardSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale); // the painter keeps drawing in board coordinates
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawFrame(painter);
    DrawSquares(painter);
    DrawLabels(painter, labelFont);
    return image;
}

} // namespace pictures
