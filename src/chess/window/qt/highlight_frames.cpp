// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/highlight_frames.h"

#include <QPaintEvent>
#include <QPainter>

namespace chess::qt {

namespace {

// Offset and size of each bar relative to the framed 60 x 60 picture.
constexpr OneBasedArray<QRect, 4> BarShapes{{{
    {0, 0, 60, 4},  // top
    {0, 56, 60, 4}, // bottom
    {0, 0, 4, 60},  // left
    {56, 0, 4, 60}, // right
}}};

} // namespace

HighlightFrames::HighlightFrames(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("highlightFrames"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    frames_[SelectionFrame].Colour = QColor(Blue.Red, Blue.Green, Blue.Blue);
    raise();
}

QRect HighlightFrames::Bar(int frame, int bar) const {
    return BarShapes[bar].translated(frames_[frame].TopLeft);
}

void HighlightFrames::Show(int frame, QPoint topLeft, QColor colour) {
    Frame& shown = frames_[frame];
    if (shown.Shown && shown.TopLeft == topLeft && shown.Colour == colour) return;
    UpdateBars(frame); // where it was
    shown = {true, topLeft, colour};
    UpdateBars(frame);
}

void HighlightFrames::Hide(int frame) {
    if (!frames_[frame].Shown) return;
    UpdateBars(frame);
    frames_[frame].Shown = false;
}

void HighlightFrames::UpdateBars(int frame) {
    if (!frames_[frame].Shown) return;
    for (int bar = 1; bar <= 4; ++bar)
        update(Bar(frame, bar));
}

// Each bar is one solid rectangle; frames are painted in their order, so a later frame covers
// an earlier one where they meet.
void HighlightFrames::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int frame = 1; frame <= Count; ++frame) {
        if (!frames_[frame].Shown) continue;
        for (int bar = 1; bar <= 4; ++bar) {
            const QRect shape = Bar(frame, bar);
            if (event->region().intersects(shape)) painter.fillRect(shape, frames_[frame].Colour);
        }
    }
}

} // namespace chess::qt
