// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window on the screen: a window stays where it was placed as long as its frame lies
// inside the screen's available area; where it does not, it is moved in just enough, never
// resized. The main window, the help window and the position chooser all follow this rule.

#include <QPoint>
#include <QRect>

class QWidget;

namespace common::qt {

// The top left corner for `frame` (a window's frame) that brings it inside `available` with
// the least move: unchanged where it already lies inside. A frame wider or higher than the
// area is put at the area's left or top edge, so that its title bar stays reachable.
QPoint FitIntoArea(const QRect& frame, const QRect& available);

// Moves the top-level `window` onto the available area of the screen it is placed on (the
// screen under its top left corner, else its own screen), as FitIntoArea says.
void KeepOnScreen(QWidget* window);

} // namespace common::qt
