// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/message_box.h"

#include "common/qt/box_queue.h"

namespace common::qt {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    // The box deletes itself once closed; the queue holds it by QPointer, so a box already gone is
    // skipped.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    BoxQueue::Instance().Open(box);
}

} // namespace common::qt
