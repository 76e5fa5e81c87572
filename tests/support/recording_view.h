// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A substitute for the main window that records every operation the core asks of it, in
// order, as one line of text each (enumerations by their names: "ClearMemo edHint"), and
// keeps the state a test reads back (marks, memos, frames, pictures). Picture or help paths
// listed in FailingPaths throw FileLoadError.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chess/window/chess_view.h"
#include "position/sample_positions.h"

namespace testing_support {

using namespace chess;

std::string Describe(Picture picture);   // "field 29" or "palette 3"
std::string Describe(FrameColor colour); // "#00FF00"
std::string Describe(FrameMark mark);    // "valid move"
std::string Describe(Verdict verdict);   // "valid move"
// An outcome in one line: "placed king h8", "judged e4 valid move", "kept back <text>".
std::string Describe(const Outcome& outcome);

struct ShownFrame {
    bool Visible = false;
    Picture Where;
    FrameMark Mark = FrameMark::Selected;
    FrameColor Colour;
};

struct Message {
    std::string Caption;
    std::string Text;
    MessageKind Kind;
    bool operator==(const Message&) const = default;
};

class RecordingView : public ChessView {
  public:
    RecordingView();

    // What happened, one line per operation, in order.
    std::vector<std::string> Log;
    // Every message box, in order.
    std::vector<Message> Messages;
    // Every message the switches kept back, in order (not in the log).
    std::vector<Message> KeptBack;
    // Every outcome reported, in order (not in the log); Heard() describes them.
    std::vector<Outcome> Outcomes;
    // The last path loaded into each picture, and each palette slot's enabled state.
    std::map<int, std::string> FieldPictures;   // by field number 1..64
    std::map<int, std::string> PalettePictures; // by slot 1..16
    std::map<int, bool> PaletteEnabled;
    ShownFrame Frames[33];
    std::map<Memo, std::vector<std::string>> Memos;
    std::map<Caption, std::string> Captions;
    std::map<OptionItem, bool> Marks;
    bool PawnsVisible = false;
    bool HelpIsVisible = false;
    std::string HelpTitle;
    std::string HelpFile;
    bool MainWindowClosed = false;
    int ChooserShown = 0;
    // What the chooser hands over: Opening I until a test selects another position, nothing
    // once a test takes the choice away.
    std::optional<PositionFields> ChooserFields;
    std::set<std::string> FailingPaths;

    // Selects position `number` in the chooser, as its Select would.
    void SelectInChooser(int number);
    // Forgets the log, the messages and the outcomes.
    void ClearLog();
    // The outcomes reported since the last ClearLog, described one per line.
    std::vector<std::string> Heard() const;
    // Lines of the log that start with `prefix`.
    std::vector<std::string> LogLines(const std::string& prefix) const;
    // The hint memo's text, lines joined by "\n".
    std::string HintText() const;

    void LoadPicture(Picture picture, const PictureFile& file) override;
    void SetPaletteEnabled(int slot, bool enabled) override;
    void ShowFrame(int frame, Picture picture, FrameMark mark) override;
    void HideFrame(int frame) override;
    void ShowMessage(std::string_view caption, std::string_view text, MessageKind kind) override;
    void Report(const Outcome& outcome) override;
    void SetCaption(Caption caption, std::string_view text) override;
    void ClearMemo(Memo memo) override;
    void AddMemoText(Memo memo, std::string_view text) override;
    int MemoLineCount(Memo memo) const override;
    void SetPawnsVisible(bool visible) override;
    bool Checked(OptionItem item) const override;
    void SetChecked(OptionItem item, bool checked) override;
    void ChoosePosition(PositionChosen chosen) override;
    bool HelpVisible() const override;
    void CloseHelp() override;
    void ClearHelp() override;
    void SetHelpTitle(std::string_view title) override;
    void LoadHelpFile(const std::string& path) override;
    void ShowHelp() override;
    void CloseMainWindow() override;
};

} // namespace testing_support
