// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board, its 64 field pictures, the piece palette, the texts, the three
// buttons and the menus Chess, Options and Help. It owns the training logic and carries out
// what the logic asks of the window; every event handler forwards to the logic behind one
// guard that reports a file that cannot be loaded.

#include <QMainWindow>
#include <functional>

#include "chess/model/one_based_array.h"
#include "chess/window/chess_view.h"
#include "chess/window/qt/action_speech.h"
#include "chess/window/qt/highlight_frames.h"
#include "chess/window/qt/picture_accessibility.h"
#include "chess/window/qt/picture_file.h"
#include "chess/window/training.h"

class QAction;
class QLabel;
class QPushButton;

namespace help {
class TfHelp;
}
namespace position {
class TfPosition;
}

namespace chess {

namespace qt {
class BoardKeys;
class ClickablePicture;
class SpokenNotice;
class MemoBox;
} // namespace qt

// Sets a label's caption and widens the label where the caption needs more than its width.
void FitCaption(QLabel* label, const QString& text);

class TfChess : public QMainWindow, public ChessView {
    Q_OBJECT

  public:
    // Builds the window and runs FormCreate, which starts the piece-movement mode.
    explicit TfChess(QWidget* parent = nullptr);
    ~TfChess() override;

    // The help window and the position chooser, created after the main window.
    void SetHelpWindow(help::TfHelp* help) { fHelp_ = help; }
    void SetPositionChooser(position::TfPosition* chooser) { fPosition_ = chooser; }
    // Replaces the modal display of the chooser, for tests and benchmarks that run without a
    // user; an empty function restores the modal display.
    void SetPositionChooserDisplay(std::function<void(position::TfPosition&)> display);

    const TrainingState& State() const { return training_.State(); }
    const qt::HighlightFrames& Frames() const { return *Frames_; }

    // ChessView: what the training logic asks of the window.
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

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateComponents();
    void CreateMenu();
    void FormCreate();
    // Runs one action in the logic behind the guard; picture files are looked at anew in each.
    void RunAction(const std::function<void()>& action);
    // Runs one handler of the logic as an action.
    void Guarded(void (Training::*handler)());
    // Hands a change of what the window shows to the box queue (box_queue.h).
    void Shown(std::function<void()> change);

    qt::ClickablePicture* PictureOf(Picture picture) const;
    qt::MemoBox* MemoOf(Memo memo) const;
    QAction* ActionOf(OptionItem item) const;

    Training training_{*this};

    QLabel* imBoard = nullptr;
    OneBasedArray<qt::ClickablePicture*, FieldCount> imField{};
    QLabel* Label1 = nullptr;
    OneBasedArray<qt::ClickablePicture*, PiecesPerSide> Palette{};
    QLabel* stTitle = nullptr;
    qt::MemoBox* edInstructions = nullptr;
    qt::MemoBox* edInstructions2 = nullptr;
    QLabel* laHints = nullptr;
    qt::MemoBox* edHint = nullptr;
    QPushButton* btPawns = nullptr;
    QPushButton* btHint = nullptr;
    QPushButton* btShow = nullptr;
    QAction* mOptionsColorWhite = nullptr;
    QAction* mOptionsColorBlack = nullptr;
    QAction* mOptionsMess = nullptr;
    QAction* mOptionsErrors = nullptr;
    qt::HighlightFrames* Frames_ = nullptr;
    qt::PictureFiles pictureFiles_;
    qt::PictureAccessibility accessibility_;
    qt::ActionSpeech speech_;
    qt::SpokenNotice* notice_ = nullptr;
    qt::BoardKeys* keys_ = nullptr;

    help::TfHelp* fHelp_ = nullptr;
    position::TfPosition* fPosition_ = nullptr;
    std::function<void(position::TfPosition&)> chooserDisplay_;
};

} // namespace chess
