// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/message_box.h"

namespace common::qt {

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace common::qt
