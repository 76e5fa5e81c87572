// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/clickable_picture.h"

#include <QMouseEvent>

namespace chess::qt {

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {}

void ClickablePicture::SetClickable(bool clickable) {
    clickable_ = clickable;
    if (!clickable) pressed_ = false;
}

void ClickablePicture::Activate() {
    if (clickable_) emit clicked();
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = clickable_ && event->button() == Qt::LeftButton;
    event->accept();
}

// A click counts when the button that went down over the picture comes up over it too.
void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && clickable_) emit clicked();
}

} // namespace chess::qt
