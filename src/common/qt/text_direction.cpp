// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/text_direction.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

namespace common::qt {

// A plain text box aligns every paragraph to the left unless told otherwise, whatever its
// script: its text direction and alignment follow its window here.
void RunTextLikeWindow(QPlainTextEdit* box) {
    QTextOption option = box->document()->defaultTextOption();
    option.setTextDirection(box->layoutDirection());
    option.setAlignment(QStyle::visualAlignment(box->layoutDirection(), Qt::AlignLeft));
    box->document()->setDefaultTextOption(option);
}

} // namespace common::qt
