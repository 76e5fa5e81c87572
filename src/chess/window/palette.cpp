// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/palette.h"

#include "chess/model/notation.h"
#include "chess/window/display.h"

namespace chess {

void FillPalette(ChessView& view, char colour) {
    const char other = OtherColor(colour);
    for (int slot = 1; slot <= PiecesPerSide; ++slot) {
        view.LoadPicture(PalettePicture(slot), PieceFile(PaletteNames[slot], colour, other));
        view.SetPaletteEnabled(slot, true);
    }
}

void PieceClick(TrainingState& state, int slot, ChessView& view) {
    const bool setup = state.Mode == "setup";
    const bool moves = state.Mode == "moves" && state.ClickState == "piece";
    if (!setup && !moves) return;
    if (slot == state.PaletteIndex) return;
    view.ShowFrame(SelectionFrame, PalettePicture(slot), Blue);
    state.PaletteIndex = slot;
    if (setup) {
        state.ClickState = "field";
    } else {
        view.ClearMemo(Memo::edHint);
        state.HintCleared = true;
    }
}

} // namespace chess
