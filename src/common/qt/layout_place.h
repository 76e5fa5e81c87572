// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a component where a window's layout table (chess/window/window_layout.h) says: one way
// for the three windows.

#include <QLatin1String>
#include <QWidget>

#include "chess/window/window_layout.h"

namespace common::qt {

// Which way `widget` runs, as the layout table names it.
inline chess::layout::Direction DirectionOf(const QWidget* widget) {
    return widget->isRightToLeft() ? chess::layout::Direction::RightToLeft
                                   : chess::layout::Direction::LeftToRight;
}

// Gives `widget` the object name, place and size of `box`, an entry of the layout table; a
// width or height of 0 is the one the widget's content needs. Where the widget runs right to
// left, its place is mirrored within its parent (unless the box keeps its place). Returns the
// widget.
template <typename Widget> Widget* PlaceAt(Widget* widget, const chess::layout::Box& box) {
    widget->setObjectName(QLatin1String(box.Name));
    const QSize needed = box.Width == 0 || box.Height == 0 ? widget->sizeHint() : QSize();
    const int width = box.Width == 0 ? needed.width() : box.Width;
    const int height = box.Height == 0 ? needed.height() : box.Height;
    const int x = box.Mirrored && widget->parentWidget()
                      ? chess::layout::LeftEdge(box.X, width, widget->parentWidget()->width(),
                                                DirectionOf(widget))
                      : box.X;
    widget->setGeometry(x, box.Y, width, height);
    return widget;
}

// Resizes `widget` to `width`, keeping the edge where its text begins: the left edge, or the
// right one where the widget runs right to left.
inline void ResizeFromTextStart(QWidget* widget, int width) {
    const int right = widget->geometry().right();
    widget->resize(width, widget->height());
    if (widget->isRightToLeft()) widget->move(right - width + 1, widget->y());
}

} // namespace common::qt
