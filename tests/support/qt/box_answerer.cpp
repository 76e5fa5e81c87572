// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/box_answerer.h"

#include "common/qt/box_queue.h"
#include "position/qt/tf_position.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>

namespace qt_testing {

// The title, text, icon and number of buttons are read while the box is still open, before the
// click or the rejection answers it.
SeenBox AnswerMessageBox(QMessageBox* box) {
    SeenBox seen{box->windowTitle(), box->text(), box->icon(),
                 static_cast<int>(box->buttons().size())};
    // A box with an OK button is answered by clicking it, so it finishes with the OK result; a box
    // without one is rejected instead.
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
    return seen;
}

void SettleBoxes() {
    QElapsedTimer waited;
    waited.start();
    // Each round runs pending events for at most 20 ms and then asks the queue again, so answers
    // queued by BoxAnswerer get their turn; after 10 s the wait gives up with a failure rather
    // than hanging.
    while (!common::qt::BoxQueue::Instance().Idle()) {
        if (waited.elapsed() > 10000) {
            ADD_FAILURE() << "a box is still open: nothing answers it";
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

BoxAnswerer::BoxAnswerer(std::function<void(position::TfPosition&)> chooser)
    : chooser_(std::move(chooser)) {
    // A filter on the application sees the Show event of every widget, whichever object opens the
    // window; the destructor removes it again.
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() {
    qApp->removeEventFilter(this);
}

// A modal window is shown just before its own event loop starts; the answer is queued, so
// that this loop is the one that runs it.
bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal()) {
            // The queued call may run after the window was deleted or hidden; the guarded pointer
            // is then null or the window invisible, and nothing is answered.
            QPointer<QWidget> shown(window);
            QMetaObject::invokeMethod(
                this,
                [this, shown] {
                    if (shown && shown->isVisible()) Answer(shown);
                },
                Qt::QueuedConnection);
        }
    }
    // Returning false lets the Show event reach the window as usual.
    return false;
}

void BoxAnswerer::Answer(QWidget* window) {
    if (BeforeAnswer) BeforeAnswer(window);
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        Boxes.push_back(AnswerMessageBox(box));
    } else if (auto* chooser = qobject_cast<position::TfPosition*>(window)) {
        if (chooser_)
            chooser_(*chooser);
        else
            chooser->findChild<QPushButton*>(QStringLiteral("btSelect"))->click();
    } else {
        // Anything else is counted and closed, by rejecting it when it is a dialog so that its own
        // loop ends.
        ++Unexpected;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }
}

} // namespace qt_testing
