// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only text box of several lines on a cream background, as the instruction and hint
// boxes of the main window are. It counts its lines as they were added: each added text is
// one line, and a line break inside a text starts another; the box wraps long lines on
// screen without counting the wrapped parts.

#include <QPlainTextEdit>

namespace chess::qt {

class MemoBox : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit MemoBox(QWidget* parent);

    void Clear();
    // Adds `text` as one line; "\r\n" or "\n" inside it start further lines.
    void AddText(const QString& text);
    int LineCount() const { return lines_; }

  private:
    int lines_ = 0;
};

} // namespace chess::qt
