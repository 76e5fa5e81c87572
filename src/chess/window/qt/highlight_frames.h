// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32 highlight frames of the main window, four bars each: bars 1 and 2 (60 x 4) along
// the top and bottom edge of a 60 x 60 picture, bars 3 and 4 (4 x 60) along its left and
// right edge. A bar is a rectangle filled in one colour; the bars lie above every picture
// and let clicks through to the picture beneath.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "chess/model/one_based_array.h"
#include "chess/model/types.h"

namespace chess::qt {

class FrameBar : public QWidget {
    Q_OBJECT

  public:
    explicit FrameBar(QWidget* parent);

    void SetColour(QColor colour);
    QColor Colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_ = Qt::black;
};

class HighlightFrames {
  public:
    static constexpr int Count = FrameCount;

    // Creates every bar, hidden, as the newest children of `parent`, so above all pictures.
    // Frame 1 starts blue.
    void Create(QWidget* parent);

    // Puts the four bars of `frame` around the picture whose top left corner is `topLeft`,
    // colours them and shows them.
    void Show(int frame, QPoint topLeft, QColor colour);
    // Hides the four bars of `frame`; they keep position and colour.
    void Hide(int frame);

    FrameBar* Bar(int frame, int bar) const { return bars_[frame][bar]; }

  private:
    OneBasedArray<OneBasedArray<FrameBar*, 4>, Count> bars_{};
};

} // namespace chess::qt
