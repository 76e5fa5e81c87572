// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_view.h"

#include <cstdio>
#include <variant>

#include "chess/model/notation.h"

namespace testing_support {

// A picture is named by kind and number, "field 12" or "palette 3"; PictureKind::None and any
// value outside the switch give "none".
std::string Describe(Picture picture) {
    switch (picture.Kind) {
    case PictureKind::Field:
        return "field " + std::to_string(picture.Number);
    case PictureKind::Palette:
        return "palette " + std::to_string(picture.Number);
    case PictureKind::None:
        break;
    }
    return "none";
}

std::string Describe(FrameColor colour) {
    // Eight characters hold "#", six hex digits and the terminator: red 0, green 255, blue 0 gives
    // "#00FF00".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.Red, colour.Green, colour.Blue);
    return text;
}

std::string Describe(FrameMark mark) {
    switch (mark) {
    case FrameMark::Selected:
        return "selected";
    case FrameMark::Refused:
        return "refused";
    case FrameMark::ValidMove:
        return "valid move";
    case FrameMark::Capture:
        return "capture";
    case FrameMark::InvalidMove:
        return "invalid move";
    case FrameMark::Target:
        return "target";
    case FrameMark::SpecialTarget:
        return "special target";
    case FrameMark::CaptureTarget:
        return "capture target";
    case FrameMark::ForbiddenTarget:
        return "forbidden target";
    }
    // Reached only for a value that is none of the enumerators.
    return "?";
}

std::string Describe(Verdict verdict) {
    // A verdict is described by the frame mark it maps to, so verdicts and marks share their
    // names.
    return Describe(MarkOf(verdict));
}

namespace {

std::string Name(Square square) {
    return FieldName(square);
}

std::string Name(Piece piece) {
    return std::string(piece.Side == White ? "white " : "black ") +
           std::string(PieceName(piece.Kind));
}

// One line for each kind of outcome.
struct OutcomeLine {
    std::string operator()(const outcome::ModeStarted& o) const {
        return "mode " + o.Title + " | " + o.Instruction;
    }
    std::string operator()(const outcome::HintShown& o) const { return "hint " + o.Text; }
    std::string operator()(const outcome::TargetsFramed& o) const {
        // The fields follow in the order the outcome lists them, each after a space, as in
        // "targets e4 e5".
        std::string line = "targets";
        for (Square field : o.Fields)
            line += " " + Name(field);
        return line;
    }
    std::string operator()(const outcome::PiecePlaced& o) const {
        return "placed " + std::string(PieceName(o.Kind)) + " " + Name(o.Field);
    }
    std::string operator()(const outcome::PieceTakenOff& o) const {
        return "taken off " + std::string(PieceName(o.Kind)) + " " + Name(o.Field);
    }
    std::string operator()(const outcome::PaletteChosen& o) const {
        return "chosen " + Name(o.Piece);
    }
    std::string operator()(const outcome::PieceSelected& o) const {
        return "selected " + Name(o.Field) + " " + Name(o.Piece);
    }
    std::string operator()(const outcome::PieceUnselected& o) const {
        return "unselected " + Name(o.Field) + " " + Name(o.Piece);
    }
    std::string operator()(const outcome::FieldJudged& o) const {
        return "judged " + Name(o.Field) + " " + Describe(o.Verdict);
    }
    std::string operator()(const outcome::MessageKeptBack& o) const {
        return "kept back " + o.Message.Text;
    }
};

} // namespace

std::string Describe(const Outcome& outcome) {
    // std::visit calls the OutcomeLine overload for the kind the variant holds.
    return std::visit(OutcomeLine{}, outcome);
}

namespace {

std::string KindName(MessageKind kind) {
    return kind == MessageKind::Error ? "error" : "information";
}

std::string Name(Memo memo) {
    switch (memo) {
    case Memo::edInstructions:
        return "edInstructions";
    case Memo::edInstructions2:
        return "edInstructions2";
    case Memo::edHint:
        break;
    }
    // edHint and any value outside the enumerators are both named "edHint".
    return "edHint";
}

std::string Name(OptionItem item) {
    switch (item) {
    case OptionItem::mOptionsColorWhite:
        return "mOptionsColorWhite";
    case OptionItem::mOptionsColorBlack:
        return "mOptionsColorBlack";
    case OptionItem::mOptionsMess:
        return "mOptionsMess";
    case OptionItem::mOptionsErrors:
        break;
    }
    return "mOptionsErrors";
}

} // namespace

RecordingView::RecordingView() {
    // Only the White colour item starts checked.
    Marks[OptionItem::mOptionsColorWhite] = true;
    Marks[OptionItem::mOptionsColorBlack] = false;
    Marks[OptionItem::mOptionsMess] = false;
    Marks[OptionItem::mOptionsErrors] = false;
    // The chooser holds the fields of position::OpeningI until SelectInChooser picks another
    // position number.
    SelectInChooser(position::OpeningI);
}

void RecordingView::SelectInChooser(int number) {
    ChooserFields = position::SelectPosition(number);
}

void RecordingView::ClearLog() {
    // KeptBack, memos, frames, captions and the other state stay as they are.
    Log.clear();
    Messages.clear();
    Outcomes.clear();
}

std::vector<std::string> RecordingView::Heard() const {
    std::vector<std::string> lines;
    for (const Outcome& outcome : Outcomes)
        lines.push_back(Describe(outcome));
    return lines;
}

std::vector<std::string> RecordingView::LogLines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : Log)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

std::string RecordingView::HintText() const {
    std::string text;
    auto found = Memos.find(Memo::edHint);
    if (found == Memos.end()) return text;
    // The memo's lines are joined with "\n" and no break at the end; a hint memo never written, or
    // cleared, gives an empty text.
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        if (i > 0) text += "\n";
        text += found->second[i];
    }
    return text;
}

void RecordingView::LoadPicture(Picture picture, const PictureFile& file) {
    const std::string& path = file.Path;
    // A path in FailingPaths is logged with FAILED and throws before any picture map changes, so
    // the earlier path stays recorded.
    if (FailingPaths.count(path)) {
        Log.push_back("LoadPicture " + Describe(picture) + " " + path + " FAILED");
        throw FileLoadError(path);
    }
    Log.push_back("LoadPicture " + Describe(picture) + " " + path);
    // Only field and palette pictures are remembered by number; a None picture is only logged.
    if (picture.Kind == PictureKind::Field) FieldPictures[picture.Number] = path;
    if (picture.Kind == PictureKind::Palette) PalettePictures[picture.Number] = path;
}

void RecordingView::SetPaletteEnabled(int slot, bool enabled) {
    Log.push_back("SetPaletteEnabled " + std::to_string(slot) + (enabled ? " on" : " off"));
    PaletteEnabled[slot] = enabled;
}

void RecordingView::ShowFrame(int frame, Picture picture, FrameMark mark) {
    Log.push_back("ShowFrame " + std::to_string(frame) + " " + Describe(picture) + " " +
                  Describe(ColorOf(mark)) + " " + Describe(mark));
    // The colour stored is ColorOf(mark), the same value the log line shows.
    Frames[frame] = {true, picture, mark, ColorOf(mark)};
}

void RecordingView::HideFrame(int frame) {
    Log.push_back("HideFrame " + std::to_string(frame));
    // Only visibility changes, so the picture and mark of the last ShowFrame stay readable; a
    // frame never shown gets a default entry here.
    Frames[frame].Visible = false;
}

void RecordingView::ShowMessage(std::string_view caption, std::string_view text, MessageKind kind) {
    Log.push_back("ShowMessage " + KindName(kind) + " \"" + std::string(caption) + "\" \"" +
                  std::string(text) + "\"");
    // Shown messages go into both Log and Messages; messages kept back reach KeptBack through
    // Report instead.
    Messages.push_back({std::string(caption), std::string(text), kind});
}

void RecordingView::Report(const Outcome& outcome) {
    Outcomes.push_back(outcome);
    // Every outcome is recorded, and a kept-back message is also copied to KeptBack, which
    // ClearLog does not empty.
    if (const auto* kept = std::get_if<outcome::MessageKeptBack>(&outcome))
        KeptBack.push_back({kept->Message.Caption, kept->Message.Text, kept->Message.Kind});
}

void RecordingView::SetCaption(Caption caption, std::string_view text) {
    Log.push_back("SetCaption " + std::string(text));
    // The caption and its text are stored; only the text goes into the log.
    Captions[caption] = text;
}

void RecordingView::ClearMemo(Memo memo) {
    Log.push_back("ClearMemo " + Name(memo));
    Memos[memo].clear();
}

void RecordingView::AddMemoText(Memo memo, std::string_view text) {
    Log.push_back("AddMemoText " + Name(memo) + " " + std::string(text));
    // A text is added as one line; a line break inside it ("\r\n") starts another line.
    std::string line;
    std::vector<std::string>& lines = Memos[memo];
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // What follows the last break becomes a line too: "a\r\nb" gives "a" and "b", "a\n" gives "a"
    // and an empty line, and an empty text gives one empty line.
    lines.push_back(line);
}

int RecordingView::MemoLineCount(Memo memo) const {
    auto found = Memos.find(memo);
    // A memo never touched counts 0 lines, as does one just cleared.
    return found == Memos.end() ? 0 : static_cast<int>(found->second.size());
}

void RecordingView::SetPawnsVisible(bool visible) {
    Log.push_back(std::string("SetPawnsVisible ") + (visible ? "on" : "off"));
    PawnsVisible = visible;
}

bool RecordingView::Checked(OptionItem item) const {
    // at() throws for an item without an entry; the constructor gives each of the four items one.
    return Marks.at(item);
}

void RecordingView::SetChecked(OptionItem item, bool checked) {
    Log.push_back("SetChecked " + Name(item) + (checked ? " on" : " off"));
    Marks[item] = checked;
}

// The chooser closes at once with what it holds.
void RecordingView::ChoosePosition(PositionChosen chosen) {
    Log.push_back("ChoosePosition");
    ++ChooserShown;
    // The callback runs at once with ChooserFields, before this returns, like a chooser closed
    // without any change; ChooserShown counts the calls.
    chosen(ChooserFields);
}

bool RecordingView::HelpVisible() const {
    return HelpIsVisible;
}

void RecordingView::CloseHelp() {
    Log.push_back("CloseHelp");
    HelpIsVisible = false;
}

void RecordingView::ClearHelp() {
    Log.push_back("ClearHelp");
    // Only the loaded file is forgotten; the title and visibility stay.
    HelpFile.clear();
}

void RecordingView::SetHelpTitle(std::string_view title) {
    Log.push_back("SetHelpTitle " + std::string(title));
    HelpTitle = title;
}

void RecordingView::LoadHelpFile(const std::string& path) {
    // Fails like LoadPicture for a path in FailingPaths, leaving HelpFile as it was.
    if (FailingPaths.count(path)) {
        Log.push_back("LoadHelpFile " + path + " FAILED");
        throw FileLoadError(path);
    }
    Log.push_back("LoadHelpFile " + path);
    HelpFile = path;
}

void RecordingView::ShowHelp() {
    Log.push_back("ShowHelp");
    HelpIsVisible = true;
}

void RecordingView::CloseMainWindow() {
    Log.push_back("CloseMainWindow");
    MainWindowClosed = true;
}

} // namespace testing_support
