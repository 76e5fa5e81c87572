// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text boxes that run the way their window runs: in a window running right to left (Arabic)
// every line of a text box begins at the box's right edge.

class QPlainTextEdit;

namespace common::qt {

// Lays the lines of `box` out in its window's direction. Call it once the box is in its window.
void RunTextLikeWindow(QPlainTextEdit* box);

} // namespace common::qt
