// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/cursor_mark.h"

#include <QPainter>

namespace chess::qt {

CursorMark::CursorMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("boardCursor"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CursorMark::ShowOver(const QWidget* picture) {
    setGeometry(picture->geometry());
    raise();
    show();
}

// A white line under a black one that leaves every other 2 pixels out: black and white dots.
void CursorMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const qreal edge = Inset + 1; // the middle of the 2 pixel line
    const QRectF outline = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(outline);
    QPen dots(Qt::black, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(outline);
}

} // namespace chess::qt
