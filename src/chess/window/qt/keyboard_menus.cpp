// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/keyboard_menus.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace chess::qt {

namespace {

// The application's style, but mnemonic letters are never underlined.
class PlainMnemonicStyle : public QProxyStyle {
  public:
    // Answers 0 for SH_UnderlineShortcut, so captions draw their mnemonic letters plain; every
    // other hint goes to the wrapped style unchanged.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_UnderlineShortcut) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void EnableKeyboardMenus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
#ifndef Q_OS_WIN
    // One style object serves the bar and each menu found under it at this moment; parented to the
    // window, it lives as long as the window. Menus added later keep their own style.
    auto* style = new PlainMnemonicStyle;
    style->setParent(window);
    bar->setStyle(style);
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setStyle(style);
#endif
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    f10->setContext(Qt::WindowShortcut);
    // With `bar` as the context, the connection ends when the bar is destroyed; an empty bar makes
    // F10 do nothing.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
    });
}

} // namespace chess::qt
