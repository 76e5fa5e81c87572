// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/palette.h"

#include "chess/window/board_edits.h"
#include "chess/window/picture_files.h"

namespace chess {

// Each of the user's pieces is drawn on a square of the other colour, so switching the colour
// reloads all slots from 1 to PiecesPerSide and enables each again.
void FillPalette(ChessView& view, Color colour) {
    const Color other = OtherColor(colour);
    for (int slot = 1; slot <= PiecesPerSide; ++slot) {
        view.LoadPicture(PalettePicture(slot), PieceFile({KindOfSlot(slot), colour}, other));
        view.SetPaletteEnabled(slot, true);
    }
}

// The click does nothing outside set-up, and in piece-movement mode while a placed piece waits
// (ClickState Field). Choosing the already chosen slot changes nothing, so its frame and the hint
// box stay.
void PieceClick(TrainingState& state, int slot, ChessView& view) {
    const bool setup = state.Mode == TrainingMode::Setup;
    const bool moves = state.Mode == TrainingMode::Moves && state.ClickState == ClickStep::Piece;
    if (!setup && !moves) return;
    if (slot == state.PaletteIndex) return;
    view.ShowFrame(SelectionFrame, PalettePicture(slot), FrameMark::Selected);
    state.PaletteIndex = slot;
    view.Report(outcome::PaletteChosen{{KindOfSlot(slot), state.UserColor}});
    // In set-up the next field click places the piece. In piece-movement mode the step stays Piece
    // and the old hint box is emptied.
    if (setup) {
        state.ClickState = ClickStep::Field;
    } else {
        view.ClearMemo(Memo::edHint);
        state.HintCleared = true;
    }
}

} // namespace chess
