#pragma once
// The window as the training logic sees it: the few operations it needs, and nothing else.
// The Qt main window implements it; the core tests use a recording substitute.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "chess/model/picture.h"

namespace position {
struct PositionFields;
}

namespace chess {

// A frame colour as RGB.
struct FrameColor {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const FrameColor&) const = default;
};

inline constexpr FrameColor Blue{0x00, 0x00, 0xFF};
inline constexpr FrameColor Green{0x00, 0xFF, 0x00};
inline constexpr FrameColor Yellow{0xFF, 0xFF, 0x00};
inline constexpr FrameColor Red{0xFF, 0x00, 0x00};
inline constexpr FrameColor SpringGreen{0x00, 0xFA, 0x9A};

enum class MessageKind { Error, Information };

// The check marks of the Options menu.
enum class OptionItem { mOptionsColorWhite, mOptionsColorBlack, mOptionsMess, mOptionsErrors };

// Captions of the main window that the mode commands set.
enum class Caption { stTitle, laHints };

// The three read-only text boxes of the main window.
enum class Memo { edInstructions, edInstructions2, edHint };

// Thrown by an operation that reads a file (picture or help text) it cannot load. The window
// reports it in the standard error box at the event boundary; the running handler ends there.
// `reason`, where given, says why a file that could be read is refused.
class FileLoadError : public std::runtime_error {
  public:
    explicit FileLoadError(std::string path, std::string reason = {})
        : std::runtime_error("Cannot load file \"" + path + "\"" +
                             (reason.empty() ? "" : ": " + reason)),
          path_(std::move(path)), reason_(std::move(reason)) {}
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

class ChessView {
  public:
    virtual ~ChessView() = default;

    // Pictures: load a JPEG file (throws FileLoadError), enable or disable a palette picture.
    virtual void LoadPicture(Picture picture, const std::string& path) = 0;
    virtual void SetPaletteEnabled(int slot, bool enabled) = 0;

    // Highlight frames 1..32 around a field or palette picture.
    virtual void ShowFrame(int frame, Picture picture, FrameColor colour) = 0;
    virtual void HideFrame(int frame) = 0;

    // A modal message box with one OK button.
    virtual void ShowMessage(std::string_view caption, std::string_view text, MessageKind kind) = 0;

    // Texts of the main window.
    virtual void SetCaption(Caption caption, std::string_view text) = 0;
    virtual void ClearMemo(Memo memo) = 0;
    virtual void AddMemoText(Memo memo, std::string_view text) = 0;
    virtual int MemoLineCount(Memo memo) const = 0;
    virtual void SetPawnsVisible(bool visible) = 0;

    // The Options menu's check marks.
    virtual bool Checked(OptionItem item) const = 0;
    virtual void SetChecked(OptionItem item, bool checked) = 0;

    // The position chooser: shown modally; afterwards its four fields are read.
    virtual void ShowPositionChooser() = 0;
    virtual position::PositionFields PositionChooserFields() const = 0;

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
