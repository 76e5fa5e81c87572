// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a component where a window's layout table (chess/window/window_layout.h) says: one way
// for the three windows.

#include <QLatin1String>
#include <QWidget>

namespace common::qt {

// Gives `widget` the object name, place and size of `box`, an entry of a layout table (any
// record with Name, X, Y, Width and Height); a width or height of 0 is the one the widget's
// content needs. Returns the widget.
template <typename Widget, typename Box> Widget* PlaceAt(Widget* widget, const Box& box) {
    widget->setObjectName(QLatin1String(box.Name));
    const QSize needed = box.Width == 0 || box.Height == 0 ? widget->sizeHint() : QSize();
    widget->setGeometry(box.X, box.Y, box.Width == 0 ? needed.width() : box.Width,
                        box.Height == 0 ? needed.height() : box.Height);
    return widget;
}

} // namespace common::qt
