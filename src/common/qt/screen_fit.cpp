// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common::qt {

namespace {

// The start of a span of `length` at `start` moved into [low, high): the overhang at the far
// end is taken back first, then the start is kept at or after `low`.
int FitSpan(int start, int length, int low, int high) {
    if (start + length > high) start = high - length;
    return std::max(start, low);
}

} // namespace

QPoint FitIntoArea(const QRect& frame, const QRect& available) {
    if (available.isEmpty()) return frame.topLeft();
    return {FitSpan(frame.left(), frame.width(), available.left(),
                    available.left() + available.width()),
            FitSpan(frame.top(), frame.height(), available.top(),
                    available.top() + available.height())};
}

void KeepOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen) screen = window->screen();
    if (!screen) return;
    const QPoint to = FitIntoArea(frame, screen->availableGeometry());
    if (to != frame.topLeft()) window->move(to);
}

} // namespace common::qt
