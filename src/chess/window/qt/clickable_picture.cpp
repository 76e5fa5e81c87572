// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/clickable_picture.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace chess::qt {

namespace {

// To assistive technology a picture is a plain named part of the window, not an image: Orca
// reads "e4, white pawn" instead of "e4, white pawn image".
QAccessibleInterface* PictureAccessible(const QString& /*className*/, QObject* object) {
    if (auto* picture = qobject_cast<ClickablePicture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Client);
    return nullptr;
}

} // namespace

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {
    static const bool installed = (QAccessible::installFactory(PictureAccessible), true);
    (void)installed;
}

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
