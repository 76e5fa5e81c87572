// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: three help texts in the help window, and the About box.

#include "chess/window/training.h"
#include "common/translatable.h"

#include <string_view>

namespace chess {

// The About box names the version inside its translatable text, which must be a literal.
static_assert(std::string_view(QUORVANE_VERSION) == "1.0",
              "the About text names version 1.0: update it (and its translations) with project()");

// Hides the help window when it is visible; otherwise fills it with one text and shows it.
void Training::HelpCommand(std::string_view title, const std::string& file) {
    if (view_.HelpVisible()) {
        view_.CloseHelp();
        return;
    }
    view_.ClearHelp();
    view_.SetHelpTitle(title);
    view_.LoadHelpFile(file);
    view_.ShowHelp();
}

void Training::mHelpQuickClick() {
    HelpCommand(QT_TRANSLATE_NOOP("Quorvane", "\"Quorvane\" quick start."), "quick.txt");
}
void Training::mHelpChessClick() {
    HelpCommand(QT_TRANSLATE_NOOP("Quorvane", "Chess game help."), "chess.txt");
}
void Training::mHelpHelpClick() {
    HelpCommand(QT_TRANSLATE_NOOP("Quorvane", "\"Quorvane\" help."), "help.txt");
}

void Training::mHelpAboutClick() {
    const std::string text =
        QT_TRANSLATE_NOOP("Quorvane", "Interactive absolute beginners introduction to chess:\r\n"
                                      "Learn how to set up the chess board and how to move the "
                                      "chess pieces.\r\n\r\n"
                                      "Version 1.0");
    view_.ShowMessage(QT_TRANSLATE_NOOP("Quorvane", "About \"Quorvane\""), text,
                      MessageKind::Information);
}

} // namespace chess
