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

// Each ring is drawn as a 2 pixel line along the middle of its own band.
void CursorMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colours[] = {Outer, Inner};
    for (int ring = 0; ring < 2; ++ring) {
        const qreal edge = Inset + ring * RingWidth + RingWidth / 2.0;
        painter.setPen(QPen(colours[ring], RingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge));
    }
}

} // namespace chess::qt
