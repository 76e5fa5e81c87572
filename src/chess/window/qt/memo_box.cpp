// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/memo_box.h"

#include "common/qt/text_direction.h"

namespace chess::qt {

namespace {
// The background of the read-only boxes.
const QColor Cream(0xFF, 0xFB, 0xF0);
} // namespace

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus); // the Tab key passes it by
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // long lines wrap
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Cream);
    setPalette(colours);
    common::qt::RunTextLikeWindow(this);
}

void MemoBox::Clear() {
    clear();
    lines_ = 0;
}

void MemoBox::AddText(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (lines_ == 0)
        setPlainText(lines);
    else
        appendPlainText(lines);
    lines_ += static_cast<int>(lines.count(QLatin1Char('\n'))) + 1;
}

} // namespace chess::qt
