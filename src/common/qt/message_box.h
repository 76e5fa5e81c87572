// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message box: modal, with one OK button, its text shown as plain text.

#include <QMessageBox>
#include <QString>

namespace common::qt {

// Shows the box over `parent` until it is closed.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

} // namespace common::qt
