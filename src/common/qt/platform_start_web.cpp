// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/platform_start.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>
#include <QtDebug>

#include <algorithm>

namespace common::qt {

namespace {

// Where the page's data packages put the font files (packaging/web/CMakeLists.txt).
constexpr char kFontFolder[] = "/fonts";
// Marks a window that has been moved to its place in the page.
constexpr char kPlacedInPage[] = "quorvanePlacedInPage";

// Whether `window` is a window or dialog that the program moved to its place itself (the help
// window, the position chooser); message boxes, menus and tool tips Qt places beside their
// parent.
bool PlacedByTheProgram(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && window->testAttribute(Qt::WA_Moved);
}

// Keeps the windows framed at their own sizes: Qt's WebAssembly platform shows every
// top-level window that is not a dialog full-screen, over the whole page. And moves each
// window that the program placed, when first shown, by as much as the main window was moved to
// the middle of the page, so that the windows stand to one another as on a desktop.
class PageWindows : public QObject {
  public:
    PageWindows(QWidget* mainWindow, QPoint offset)
        : QObject(qApp), mainWindow_(mainWindow), offset_(offset) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event of every object passes here: the two that matter are picked out first.
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowStateChange)
            return false;
        if (!watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        if (event->type() == QEvent::WindowStateChange &&
            window->windowState().testFlag(Qt::WindowFullScreen)) {
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        } else if (event->type() == QEvent::Show && window != mainWindow_ &&
                   PlacedByTheProgram(window) && !window->property(kPlacedInPage).toBool()) {
            window->setProperty(kPlacedInPage, true);
            window->move(window->pos() + offset_);
        }
        return false;
    }

  private:
    QWidget* mainWindow_;
    QPoint offset_;
};

} // namespace

void PreparePlatform() {
    const QDir folder(QString::fromLatin1(kFontFolder));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) < 0)
            qWarning("Quorvane: cannot use the font %s", qPrintable(folder.filePath(name)));
}

void ShowMainWindow(QWidget& window) {
    window.showNormal();
    const QRect available = window.screen()->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    // A page smaller than the window keeps its title bar and menus in view.
    const QPoint to(std::max(frame.left(), available.left()),
                    std::max(frame.top(), available.top()));
    const QPoint offset = to - window.frameGeometry().topLeft();
    window.move(window.pos() + offset);
    qApp->installEventFilter(new PageWindows(&window, offset));
}

} // namespace common::qt
