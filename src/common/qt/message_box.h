// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: modal, with one OK button, its text shown as plain text. It opens
// through the box queue (box_queue.h): after the boxes before it, without blocking the caller.

#include <QMessageBox>
#include <QString>

namespace common::qt {

// Shows the box over `parent`, once the boxes before it are answered.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

} // namespace common::qt
