// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's handlers, without the window: each works on the training state and
// reaches the widgets only through ChessView. The Qt window forwards its events here.

#include <string>
#include <string_view>

#include "chess/window/chess_view.h"
#include "chess/window/training_state.h"

namespace chess {

struct ModeCommand;

class Training {
  public:
    explicit Training(ChessView& view) : view_(view) {}

    TrainingState& State() { return state_; }
    const TrainingState& State() const { return state_; }

    // Creation of the main window: the frames exist in the view; names the pieces and starts
    // "Piece movements", which empties the board.
    void FormCreate();

    // Chess menu (mode_commands.cpp).
    void mChessSetupClick();
    void mChessPiecesClick();
    void mChessCastlingClick();
    void mChessBeginClick();
    void mChessGameClick();
    void mChessExitClick();

    // Options menu (option_commands.cpp).
    void mOptionsColorWhiteClick();
    void mOptionsColorBlackClick();
    void mOptionsMessClick();
    void mOptionsErrorsClick();

    // Help menu (help_commands.cpp).
    void mHelpQuickClick();
    void mHelpChessClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    // Pictures (training.cpp): field picture imField<number> (1..64) and palette slot 1..16.
    void imFieldClick(int number);
    void imPiecesClick(int slot);

    // Buttons (buttons.cpp).
    void btHintClick();
    void btShowClick();
    void btPawnsClick();

  private:
    void RunModeCommand(const ModeCommand& command);
    void StartMode(const ModeCommand& command);
    void SetPieces(const ModeCommand& command);
    void ShowPieces(const ModeCommand& command);
    void PlaceCastlingPieces();
    void LoadChosenPosition(std::optional<PositionFields> chosen);
    void ChooseColor(Color colour);
    void HelpCommand(std::string_view title, const std::string& file);

    ChessView& view_;
    TrainingState state_;
};

} // namespace chess
