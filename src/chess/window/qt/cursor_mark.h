// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the board cursor looks: a dotted outline, 2 pixels wide, in black and white, drawn
// inside a 60 x 60 picture and clear of the outer 4 pixels where the highlight frames lie, so
// it can never be taken for a frame and shows on every picture. It lets clicks through.

#include <QWidget>

namespace chess::qt {

class CursorMark : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Inset = 6; // pixels between the picture's edge and the outline

    // Created hidden, above every other child of `parent` created before it.
    explicit CursorMark(QWidget* parent);

    // Shows the outline over the picture `picture`, a child of the same parent.
    void ShowOver(const QWidget* picture);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace chess::qt
