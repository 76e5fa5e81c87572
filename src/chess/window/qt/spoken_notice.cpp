// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace chess::qt {

namespace {

// The bar's object name: NoticeAccessible gives the status-bar role only to a SpokenNotice that
// carries it.
const QString BarName = QStringLiteral("spokenNotice");
const QString WordsName = QStringLiteral("spokenWords");

// The notice is a status bar to assistive technology, its words a notification in it.
QAccessibleInterface* NoticeAccessible(const QString& /*className*/, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->objectName() == BarName && qobject_cast<SpokenNotice*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    // The words widget is matched by its name and by having a SpokenNotice as parent, so it alone
    // becomes a notification.
    if (widget->objectName() == WordsName && qobject_cast<SpokenNotice*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent), words_(nullptr) {
    // The static's initialiser runs once, so the factory is installed by the first notice created
    // and never again.
    static const bool installed = (QAccessible::installFactory(NoticeAccessible), true);
    (void)installed;
    setObjectName(BarName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel at the corner, lowered beneath the other children, keeps it out of sight while it
    // is still shown.
    setGeometry(0, 0, 1, 1);
    words_ = new QWidget(this);
    words_->setObjectName(WordsName);
    words_->setGeometry(0, 0, 1, 1);
    words_->hide();
    lower();
    show();
}

void SpokenNotice::Say(const QString& words) {
    if (words.isEmpty()) return;
    said_ = words;
    // Hiding before showing makes the notification appear anew each time, even when the words
    // repeat the last ones.
    words_->hide();
    words_->setAccessibleName(words);
    words_->show();
}

} // namespace chess::qt
