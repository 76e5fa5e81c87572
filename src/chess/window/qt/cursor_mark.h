// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the board cursor looks: two solid rings inside a 60 x 60 picture, a black one outside a
// white one, each 2 pixels wide. Whatever lies beneath (a light or dark square, a piece, a
// highlight frame of any colour) one of the two stands out from it by at least 3:1, and the
// pair of black and white, clear of the outer 4 pixels where the frames lie, looks like no
// frame. It lets clicks through.

#include <QColor>
#include <QWidget>

namespace chess::qt {

class CursorMark : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Inset = 5;     // pixels between the picture's edge and the outer ring
    static constexpr int RingWidth = 2; // pixels of each ring
    static constexpr QColor Outer{0, 0, 0};
    static constexpr QColor Inner{255, 255, 255};

    // Created hidden, above every other child of `parent` created before it.
    explicit CursorMark(QWidget* parent);

    // Shows the rings over the picture `picture`, a child of the same parent.
    void ShowOver(const QWidget* picture);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace chess::qt
