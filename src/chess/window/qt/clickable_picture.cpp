// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/clickable_picture.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace chess::qt {

namespace {

// To assistive technology a picture is a plain named part of the window, not an image: Orca
// reads "e4, white pawn" instead of "e4, white pawn image". Its description is only what its
// frames mean: Qt would otherwise describe a picture without frames by its tool tip, and a
// palette piece's tool tip only repeats the piece its name already says.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* PictureAccessibleFor(const QString& /*className*/, QObject* object) {
    if (auto* picture = qobject_cast<ClickablePicture*>(object))
        return new PictureAccessible(picture);
    return nullptr;
}

} // namespace

ClickablePicture::ClickablePicture(QWidget* parent) : QLabel(parent) {
    static const bool installed = (QAccessible::installFactory(PictureAccessibleFor), true);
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
