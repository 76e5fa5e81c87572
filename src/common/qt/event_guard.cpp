// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/event_guard.h"

#include <QCoreApplication>
#include <QString>

#include "common/file_load_error.h"
#include "common/qt/message_box.h"

namespace common::qt {

namespace {

// Every error box carries the same title and the critical icon, and waits its turn in the box
// queue.
void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, QStringLiteral("Quorvane"), text);
}

} // namespace

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const FileLoadError& error) {
        const QString path = QString::fromStdString(error.Path());
        // The reason is added only when the error carries one.
        ShowErrorBox(
            parent,
            error.Reason().empty()
                ? QCoreApplication::translate("Quorvane", "Cannot open file \"%1\".").arg(path)
                : QCoreApplication::translate("Quorvane", "Cannot open file \"%1\": %2.")
                      .arg(path, QString::fromStdString(error.Reason())));
    } catch (const std::exception& error) {
        ShowErrorBox(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(parent, QCoreApplication::translate(
                                 "Quorvane", "An unexpected error ended the last action."));
    }
}

} // namespace common::qt
