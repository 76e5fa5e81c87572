// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu: the user's colour and the two message switches.

#include "chess/window/board_edits.h"
#include "chess/window/palette.h"
#include "chess/window/training.h"

namespace chess {

// Choosing a colour: marks, UserColor, palette, and what the current mode needs. In the
// set-up and piece-movement modes the selection, count and click state restart as the mode's
// own command sets them, so that no later click refers to a piece that left the board.
void Training::ChooseColor(Color colour) {
    const bool white = colour == White;
    view_.SetChecked(OptionItem::mOptionsColorWhite, white);
    view_.SetChecked(OptionItem::mOptionsColorBlack, !white);
    state_.UserColor = colour;
    FillPalette(view_, state_.UserColor);
    if (state_.Mode == TrainingMode::Castling) {
        mChessCastlingClick();
    } else if (state_.Mode == TrainingMode::Setup || state_.Mode == TrainingMode::Moves) {
        ClearBoard(state_.Board, view_);
        state_.PaletteIndex = 0;
        state_.ClickState = ClickStep::Piece;
        if (state_.Mode == TrainingMode::Setup) {
            state_.SetupCount = 0;
        }
        state_.SelField.reset();
    }
}

void Training::mOptionsColorWhiteClick() {
    ChooseColor(White);
}
void Training::mOptionsColorBlackClick() {
    ChooseColor(Black);
}

void Training::mOptionsMessClick() {
    view_.SetChecked(OptionItem::mOptionsMess, !view_.Checked(OptionItem::mOptionsMess));
}

void Training::mOptionsErrorsClick() {
    view_.SetChecked(OptionItem::mOptionsErrors, !view_.Checked(OptionItem::mOptionsErrors));
}

} // namespace chess
