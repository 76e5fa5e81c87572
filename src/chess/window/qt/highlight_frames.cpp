// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/highlight_frames.h"

#include <QPainter>

namespace chess::qt {

namespace {

// Offset and size of each bar relative to the framed 60 x 60 picture.
struct BarShape {
    int Left, Top, Width, Height;
};
constexpr OneBasedArray<BarShape, 4> BarShapes{{{
    {0, 0, 60, 4},  // top
    {0, 56, 60, 4}, // bottom
    {0, 0, 4, 60},  // left
    {56, 0, 4, 60}, // right
}}};

} // namespace

FrameBar::FrameBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameBar::SetColour(QColor colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

// Outline and filling in the same colour: the bar is one solid rectangle.
void FrameBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

void HighlightFrames::Create(QWidget* parent) {
    for (int frame = 1; frame <= Count; ++frame)
        for (int bar = 1; bar <= 4; ++bar) {
            auto* shape = new FrameBar(parent);
            shape->resize(BarShapes[bar].Width, BarShapes[bar].Height);
            if (frame == SelectionFrame) shape->SetColour(QColor(Blue.Red, Blue.Green, Blue.Blue));
            shape->hide();
            shape->raise();
            bars_[frame][bar] = shape;
        }
}

void HighlightFrames::Show(int frame, QPoint topLeft, QColor colour) {
    for (int bar = 1; bar <= 4; ++bar)
        bars_[frame][bar]->move(topLeft + QPoint(BarShapes[bar].Left, BarShapes[bar].Top));
    for (int bar = 1; bar <= 4; ++bar)
        bars_[frame][bar]->SetColour(colour);
    for (int bar = 1; bar <= 4; ++bar)
        bars_[frame][bar]->show();
}

void HighlightFrames::Hide(int frame) {
    for (int bar = 1; bar <= 4; ++bar)
        bars_[frame][bar]->hide();
}

} // namespace chess::qt
