// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/board_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "chess/window/board_cursor.h"
#include "chess/window/qt/clickable_picture.h"
#include "chess/window/qt/cursor_mark.h"
#include "chess/window/qt/spoken_notice.h"

namespace chess::qt {

namespace {

void Notify(QWidget* picture, QAccessible::Event type) {
    QAccessibleEvent event(picture, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

BoardKeys::BoardKeys(QMainWindow* window, QWidget* surface, SpokenNotice* notice,
                     PictureOf pictureOf)
    : QObject(window), window_(window), mark_(new CursorMark(surface)), notice_(notice),
      pictureOf_(std::move(pictureOf)) {
    qApp->installEventFilter(this);
}

BoardKeys::~BoardKeys() {
    qApp->removeEventFilter(this);
}

bool BoardKeys::InWindow(QObject* watched) const {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QMenuBar* bar = window_->menuBar();
    return widget->window() == window_ && widget != bar && !bar->isAncestorOf(widget);
}

bool BoardKeys::Listening() const {
    return window_->isActiveWindow() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (InWindow(watched)) Hide();
        return false;
    // After a command the window takes keys again when its menu has closed, or when it is
    // active again after a box or a dialog: then the words wait no longer.
    case QEvent::WindowActivate:
        if (watched == window_ && announce_) QTimer::singleShot(0, this, &BoardKeys::Announce);
        return false;
    case QEvent::Hide:
        if (announce_ && qobject_cast<QMenu*>(watched))
            QTimer::singleShot(0, this, &BoardKeys::Announce);
        return false;
    case QEvent::KeyPress:
        return InWindow(watched) && Listening() && OnKey(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

// True where the key was the cursor's; everything else goes on to the focused widget.
bool BoardKeys::OnKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && modifiers == 0)) {
        Hide();
        return false;
    }
    if (modifiers != Qt::NoModifier) return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        Arrow(key.key());
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!mark_->isVisible()) return false;
        Press();
        return true;
    default:
        return false;
    }
}

// A hidden cursor shows where it is (a1 at first); a shown one moves one picture.
void BoardKeys::Arrow(int key) {
    if (at_.Kind == PictureKind::None || mark_->isVisible()) {
        HiddenSlots hidden{};
        for (int slot = 1; slot <= PiecesPerSide; ++slot)
            hidden[slot] = pictureOf_(PalettePicture(slot))->isHidden();
        const CursorKey direction = key == Qt::Key_Left    ? CursorKey::Left
                                    : key == Qt::Key_Right ? CursorKey::Right
                                    : key == Qt::Key_Up    ? CursorKey::Up
                                                           : CursorKey::Down;
        at_ = MoveCursor(at_, direction, hidden);
    }
    ClickablePicture* picture = pictureOf_(at_);
    mark_->ShowOver(picture);
    Notify(picture, QAccessible::Focus);
}

// The click of the picture under the cursor, through the picture's own click: the window then
// says what the click did.
void BoardKeys::Press() {
    pictureOf_(at_)->Activate();
}

void BoardKeys::AnnounceLater(const QString& words) {
    if (!announce_) words_.clear();
    announce_ = true;
    if (!words.isEmpty()) words_ = words_.isEmpty() ? words : words_ + u' ' + words;
    QTimer::singleShot(0, this, &BoardKeys::Announce);
}

// Once the window takes keys again, the picture under a shown cursor gets the focus anew, and
// the words follow, ending with where the cursor stands: what is said while a menu closes or a
// box goes away would be cut short by the screen reader's own news of the window. Until then
// the closing menu's hiding or the window's activation brings the words back here.
void BoardKeys::Announce() {
    if (!announce_ || !Listening()) return;
    announce_ = false;
    QString words = words_;
    if (mark_->isVisible()) {
        ClickablePicture* picture = pictureOf_(at_);
        Notify(picture, QAccessible::Focus);
        words +=
            u' ' +
            QCoreApplication::translate("Quorvane", "Cursor on %1.").arg(picture->accessibleName());
    }
    notice_->Say(words.trimmed());
}

void BoardKeys::Hide() {
    mark_->hide();
}

} // namespace chess::qt
