#pragma once
// The message rule: an information box only while "Disable info messages" is unchecked, an
// error box only while "Disable error messages" is unchecked; and the user's colour.

#include <string_view>

#include "chess/window/chess_view.h"

namespace chess {

inline bool InfoMessagesDisabled(const ChessView& view) {
    return view.Checked(OptionItem::mOptionsMess);
}
inline bool ErrorMessagesDisabled(const ChessView& view) {
    return view.Checked(OptionItem::mOptionsErrors);
}
// White when "White" is checked in the colour menu, Black otherwise.
inline bool UserPlaysWhite(const ChessView& view) {
    return view.Checked(OptionItem::mOptionsColorWhite);
}
inline char UserSide(const ChessView& view) {
    return UserPlaysWhite(view) ? 'w' : 'b';
}

// Shows an information box unless information messages are disabled.
inline void ShowInfo(ChessView& view, std::string_view caption, std::string_view text) {
    if (!InfoMessagesDisabled(view)) view.ShowMessage(caption, text, MessageKind::Information);
}
// Shows an error box unless error messages are disabled.
inline void ShowError(ChessView& view, std::string_view caption, std::string_view text) {
    if (!ErrorMessagesDisabled(view)) view.ShowMessage(caption, text, MessageKind::Error);
}

} // namespace chess
