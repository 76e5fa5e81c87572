// The Help menu: three help texts in the help window, and the About box.

#include "chess/window/training.h"

namespace chess {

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
    HelpCommand("\"Quorvane\" quick start.", "quick.txt");
}
void Training::mHelpChessClick() {
    HelpCommand("Chess game help.", "chess.txt");
}
void Training::mHelpHelpClick() {
    HelpCommand("\"Quorvane\" help.", "help.txt");
}

void Training::mHelpAboutClick() {
    const std::string text = "Interactive absolute beginners introduction to chess:\r\n"
                             "Learn how to set up the chess board and how to move the chess "
                             "pieces.\r\n\r\n"
                             "Version " QUORVANE_VERSION;
    view_.ShowMessage("About \"Quorvane\"", text, MessageKind::Information);
}

} // namespace chess
