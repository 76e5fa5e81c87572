// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/highlight_frames.h"

#include <QPaintEvent>
#include <QPainter>

#include "chess/window/board_geometry.h"

namespace chess::qt {

namespace {

using geometry::PictureSize;

inline constexpr int BarWidth = 4; // every bar of a frame is 4 pixels thick

// Offset and size of each bar relative to the framed picture.
constexpr OneBasedArray<QRect, 4> BarShapes{{{
    {0, 0, PictureSize, BarWidth},                      // top
    {0, PictureSize - BarWidth, PictureSize, BarWidth}, // bottom
    {0, 0, BarWidth, PictureSize},                      // left
    {PictureSize - BarWidth, 0, BarWidth, PictureSize}, // right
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
