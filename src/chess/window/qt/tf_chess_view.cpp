// SPDX-License-Identifier: GPL-3.0-or-later
// What the training logic asks of the main window, carried out on its widgets.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "chess/window/qt/clickable_picture.h"
#include "chess/window/qt/memo_box.h"
#include "chess/window/qt/picture_file.h"
#include "chess/window/qt/tf_chess.h"
#include "common/qt/message_box.h"
#include "common/qt/program_texts.h"
#include "help/qt/tf_help.h"
#include "position/qt/tf_position.h"

namespace chess {

qt::ClickablePicture* TfChess::PictureOf(Picture picture) const {
    switch (picture.Kind) {
    case PictureKind::Field:
        return imField[picture.Number];
    case PictureKind::Palette:
        return Palette[picture.Number];
    case PictureKind::None:
        break;
    }
    throw std::invalid_argument("no picture given");
}

qt::MemoBox* TfChess::MemoOf(Memo memo) const {
    switch (memo) {
    case Memo::edInstructions:
        return edInstructions;
    case Memo::edInstructions2:
        return edInstructions2;
    case Memo::edHint:
        break;
    }
    return edHint;
}

QAction* TfChess::ActionOf(OptionItem item) const {
    switch (item) {
    case OptionItem::mOptionsColorWhite:
        return mOptionsColorWhite;
    case OptionItem::mOptionsColorBlack:
        return mOptionsColorBlack;
    case OptionItem::mOptionsMess:
        return mOptionsMess;
    case OptionItem::mOptionsErrors:
        break;
    }
    return mOptionsErrors;
}

void TfChess::LoadPicture(Picture picture, const PictureFile& file) {
    qt::ClickablePicture* target = PictureOf(picture);
    target->setPixmap(pictureFiles_.Load(file.Path));
    accessibility_.PictureLoaded(target, picture, file);
}

// A switched-off palette picture keeps its look and only stops reacting to clicks.
void TfChess::SetPaletteEnabled(int slot, bool enabled) {
    Palette[slot]->SetClickable(enabled);
    accessibility_.PaletteEnabled(Palette[slot], slot, enabled);
}

void TfChess::ShowFrame(int frame, Picture picture, FrameMark mark) {
    const FrameColor colour = ColorOf(mark);
    Frames_->Show(frame, PictureOf(picture)->pos(), QColor(colour.Red, colour.Green, colour.Blue));
    accessibility_.FrameShown(frame, PictureOf(picture), mark);
}

void TfChess::HideFrame(int frame) {
    Frames_->Hide(frame);
    accessibility_.FrameHidden(frame);
}

// A modal box with the caption as its title, the text, the icon of its kind and one OK
// button, both in the user's language. Line breaks written as "\r\n" are shown as plain line
// breaks.
void TfChess::ShowMessage(std::string_view caption, std::string_view text, MessageKind kind) {
    QString lines = common::qt::Translated(text);
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    speech_.BoxShown();
    common::qt::ShowMessageBox(
        this, kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
        common::qt::Translated(caption), lines);
}

// A screen reader hears the outcomes of an action together when it ends.
void TfChess::Report(const Outcome& outcome) {
    speech_.Heard(outcome);
}

void TfChess::SetCaption(Caption caption, std::string_view text) {
    FitCaption(caption == Caption::stTitle ? stTitle : laHints, common::qt::Translated(text));
}

void TfChess::ClearMemo(Memo memo) {
    MemoOf(memo)->Clear();
}

void TfChess::AddMemoText(Memo memo, std::string_view text) {
    MemoOf(memo)->AddText(common::qt::Translated(text));
}

int TfChess::MemoLineCount(Memo memo) const {
    return MemoOf(memo)->LineCount();
}

void TfChess::SetPawnsVisible(bool visible) {
    btPawns->setVisible(visible);
}

bool TfChess::Checked(OptionItem item) const {
    return ActionOf(item)->isChecked();
}

void TfChess::SetChecked(OptionItem item, bool checked) {
    ActionOf(item)->setChecked(checked);
}

// The chooser hands over its last selection however it was closed; without a chooser there is
// no choice.
std::optional<PositionFields> TfChess::ChoosePosition() {
    if (!fPosition_) return std::nullopt;
    if (chooserDisplay_)
        chooserDisplay_(*fPosition_);
    else
        fPosition_->ShowModal();
    return fPosition_->Fields();
}

bool TfChess::HelpVisible() const {
    return fHelp_ && fHelp_->isVisible();
}

void TfChess::CloseHelp() {
    if (fHelp_) fHelp_->close();
}

void TfChess::ClearHelp() {
    if (fHelp_) fHelp_->ClearText();
}

void TfChess::SetHelpTitle(std::string_view title) {
    if (fHelp_) fHelp_->SetTitle(common::qt::Translated(title));
}

void TfChess::LoadHelpFile(const std::string& path) {
    if (fHelp_) fHelp_->LoadHelpFile(path);
}

void TfChess::ShowHelp() {
    if (!fHelp_) return;
    fHelp_->show();
    fHelp_->raise();
    fHelp_->activateWindow();
}

void TfChess::CloseMainWindow() {
    close();
}

} // namespace chess
