// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message rule: an information box is shown only while "Disable info messages" is
// unchecked, an error box only while "Disable error messages" is unchecked. The switches are
// read at the moment a box would be shown.

#include <string>
#include <string_view>

#include "chess/model/types.h"
#include "chess/window/chess_view.h"

namespace chess {

inline bool InfoMessagesDisabled(const ChessView& view) {
    return view.Checked(OptionItem::mOptionsMess);
}
inline bool ErrorMessagesDisabled(const ChessView& view) {
    return view.Checked(OptionItem::mOptionsErrors);
}

// Shows the notice's box unless its kind of message is switched off; a notice kept back still
// reaches the window, for a screen reader.
inline void Notify(ChessView& view, const Notice& notice) {
    const bool silenced = notice.Kind == MessageKind::Error ? ErrorMessagesDisabled(view)
                                                            : InfoMessagesDisabled(view);
    if (silenced)
        view.Report(outcome::MessageKeptBack{notice});
    else
        view.ShowMessage(notice.Caption, notice.Text, notice.Kind);
}
inline void ShowInfo(ChessView& view, std::string_view caption, std::string_view text) {
    Notify(view, {MessageKind::Information, std::string(caption), std::string(text)});
}
inline void ShowError(ChessView& view, std::string_view caption, std::string_view text) {
    Notify(view, {MessageKind::Error, std::string(caption), std::string(text)});
}

} // namespace chess
