// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32 highlight frames of the main window, painted by one transparent widget that covers
// the client area above every picture and lets clicks through. A frame is four bars in one
// colour: bars 1 and 2 (60 x 4) along the top and bottom edge of a 60 x 60 picture, bars 3 and
// 4 (4 x 60) along its left and right edge. Where frames overlap, the higher-numbered one lies
// on top.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "chess/model/one_based_array.h"
#include "chess/model/types.h"

namespace chess::qt {

class HighlightFrames : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Count = FrameCount;

    // Covers `parent`, above every child made before it; every frame hidden, frame 1 blue.
    explicit HighlightFrames(QWidget* parent);

    // Puts `frame` around the picture whose top left corner is `topLeft`, in `colour`, and
    // shows it.
    void Show(int frame, QPoint topLeft, QColor colour);
    // Hides `frame`; it keeps its place and colour.
    void Hide(int frame);

    bool Shown(int frame) const { return frames_[frame].Shown; }
    // The top left corner of the picture the frame stands around.
    QPoint TopLeft(int frame) const { return frames_[frame].TopLeft; }
    QColor Colour(int frame) const { return frames_[frame].Colour; }
    // Bar 1 to 4 of `frame` (top, bottom, left, right), in the parent's coordinates.
    QRect Bar(int frame, int bar) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Frame {
        bool Shown = false;
        QPoint TopLeft;
        QColor Colour = Qt::black;
    };
    // Asks for a repaint where the bars of `frame` lie.
    void UpdateBars(int frame);

    OneBasedArray<Frame, Count> frames_{};
};

} // namespace chess::qt
