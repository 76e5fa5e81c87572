// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as the training logic sees it: the few operations it needs, and nothing else.
// The Qt main window implements it; the core tests use a recording substitute.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chess/model/load_position.h"
#include "chess/model/picture.h"
#include "chess/model/types.h"
#include "chess/window/action_outcome.h"
#include "common/file_load_error.h"

namespace chess {

using common::FileLoadError;

// The check marks of the Options menu.
enum class OptionItem { mOptionsColorWhite, mOptionsColorBlack, mOptionsMess, mOptionsErrors };

// Captions of the main window that the mode commands set.
enum class Caption { stTitle, laHints };

// The three read-only text boxes of the main window.
enum class Memo { edInstructions, edInstructions2, edHint };

// A picture file and what it shows: a piece, or an empty square (no piece). Screen readers
// name the picture after what it shows.
struct PictureFile {
    std::string Path;
    std::optional<chess::Piece> Piece;
    bool operator==(const PictureFile&) const = default;
};

class ChessView {
  public:
    virtual ~ChessView() = default;

    // Pictures: load a JPEG file (throws FileLoadError), enable or disable a palette picture.
    virtual void LoadPicture(Picture picture, const PictureFile& file) = 0;
    virtual void SetPaletteEnabled(int slot, bool enabled) = 0;

    // Highlight frames 1..32 around a field or palette picture, in the colour of their mark.
    virtual void ShowFrame(int frame, Picture picture, FrameMark mark) = 0;
    virtual void HideFrame(int frame) = 0;

    // A modal message box with one OK button.
    virtual void ShowMessage(std::string_view caption, std::string_view text, MessageKind kind) = 0;

    // What the action did, in the order it happened, for the window to put into words.
    virtual void Report(const Outcome& outcome) = 0;

    // Texts of the main window.
    virtual void SetCaption(Caption caption, std::string_view text) = 0;
    virtual void ClearMemo(Memo memo) = 0;
    virtual void AddMemoText(Memo memo, std::string_view text) = 0;
    virtual int MemoLineCount(Memo memo) const = 0;
    virtual void SetPawnsVisible(bool visible) = 0;

    // The Options menu's check marks.
    virtual bool Checked(OptionItem item) const = 0;
    virtual void SetChecked(OptionItem item, bool checked) = 0;

    // Opens the position chooser modally; `chosen` runs once it closes, with the chosen
    // position, or with nothing when there is no choice to be had. The handler that opens it
    // does nothing after: `chosen` does the rest of its work.
    using PositionChosen = std::function<void(std::optional<PositionFields>)>;
    virtual void ChoosePosition(PositionChosen chosen) = 0;

    // The help window: visible or not, close it, or fill it (the file load throws
    // FileLoadError) and show it without blocking.
    virtual bool HelpVisible() const = 0;
    virtual void CloseHelp() = 0;
    virtual void ClearHelp() = 0;
    virtual void SetHelpTitle(std::string_view title) = 0;
    virtual void LoadHelpFile(const std::string& path) = 0;
    virtual void ShowHelp() = 0;

    // Closes the main window, which ends the program.
    virtual void CloseMainWindow() = 0;
};

} // namespace chess
