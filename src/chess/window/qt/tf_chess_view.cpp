// SPDX-License-Identifier: GPL-3.0-or-later
// What the training logic asks of the main window, carried out on its widgets.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "chess/window/qt/clickable_picture.h"
#include "chess/window/qt/memo_box.h"
#include "chess/window/qt/picture_file.h"
#include "chess/window/qt/tf_chess.h"
#include "common/qt/box_queue.h"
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

// Every change of what the window shows goes through the box queue: after a box it waits until
// the box is answered, as the handler's remaining work would with a blocking box. What can fail
// (reading a file) is done at once, so that a failure still ends the handler where it happens.
void TfChess::Shown(std::function<void()> change) {
    common::qt::BoxQueue::Instance().Then(std::move(change));
}

void TfChess::LoadPicture(Picture picture, const PictureFile& file) {
    qt::ClickablePicture* target = PictureOf(picture);
    const QPixmap pixmap = pictureFiles_.Load(file.Path);
    Shown([this, target, picture, file, pixmap] {
        target->setPixmap(pixmap);
        accessibility_.PictureLoaded(target, picture, file);
    });
}

// A switched-off palette picture keeps its look and only stops reacting to clicks.
void TfChess::SetPaletteEnabled(int slot, bool enabled) {
    Shown([this, slot, enabled] {
        Palette[slot]->SetClickable(enabled);
        accessibility_.PaletteEnabled(Palette[slot], slot, enabled);
    });
}

void TfChess::ShowFrame(int frame, Picture picture, FrameMark mark) {
    qt::ClickablePicture* target = PictureOf(picture);
    Shown([this, frame, target, mark] {
        const FrameColor colour = ColorOf(mark);
        Frames_->Show(frame, target->pos(), QColor(colour.Red, colour.Green, colour.Blue));
        accessibility_.FrameShown(frame, target, mark);
    });
}

void TfChess::HideFrame(int frame) {
    Shown([this, frame] {
        Frames_->Hide(frame);
        accessibility_.FrameHidden(frame);
    });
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
    QLabel* label = caption == Caption::stTitle ? stTitle : laHints;
    Shown([label, words = common::qt::Translated(text)] { FitCaption(label, words); });
}

void TfChess::ClearMemo(Memo memo) {
    Shown([box = MemoOf(memo)] { box->Clear(); });
}

void TfChess::AddMemoText(Memo memo, std::string_view text) {
    Shown([box = MemoOf(memo), words = common::qt::Translated(text)] { box->AddText(words); });
}

// The handlers that count lines show no box before: the count is the box's own.
int TfChess::MemoLineCount(Memo memo) const {
    return MemoOf(memo)->LineCount();
}

void TfChess::SetPawnsVisible(bool visible) {
    Shown([this, visible] { btPawns->setVisible(visible); });
}

// No box is open while the menus take clicks: the marks are the menu's own.
bool TfChess::Checked(OptionItem item) const {
    return ActionOf(item)->isChecked();
}

void TfChess::SetChecked(OptionItem item, bool checked) {
    Shown([action = ActionOf(item), checked] { action->setChecked(checked); });
}

// The chooser opens after the boxes before it; once it closes, however it was closed, the
// command goes on with its last selection, as an action of its own. Without a chooser there is
// no choice.
void TfChess::ChoosePosition(PositionChosen chosen) {
    if (!fPosition_) {
        chosen(std::nullopt);
        return;
    }
    if (chooserDisplay_) {
        chooserDisplay_(*fPosition_);
        chosen(fPosition_->Fields());
        return;
    }
    common::qt::BoxQueue::Instance().Open(fPosition_, [this, chosen] {
        RunAction([this, &chosen] { chosen(fPosition_->Fields()); });
    });
}

bool TfChess::HelpVisible() const {
    return fHelp_ && fHelp_->isVisible();
}

void TfChess::CloseHelp() {
    if (fHelp_) Shown([this] { fHelp_->close(); });
}

void TfChess::ClearHelp() {
    if (fHelp_) Shown([this] { fHelp_->ClearText(); });
}

void TfChess::SetHelpTitle(std::string_view title) {
    if (fHelp_) Shown([this, words = common::qt::Translated(title)] { fHelp_->SetTitle(words); });
}

void TfChess::LoadHelpFile(const std::string& path) {
    if (fHelp_) Shown([this, text = fHelp_->ReadHelpFile(path)] { fHelp_->SetText(text); });
}

void TfChess::ShowHelp() {
    if (!fHelp_) return;
    Shown([this] {
        fHelp_->show();
        fHelp_->raise();
        fHelp_->activateWindow();
    });
}

void TfChess::CloseMainWindow() {
    Shown([this] { close(); });
}

} // namespace chess
