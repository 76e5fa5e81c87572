#include "chess/window/palette.h"

#include "chess/model/notation.h"
#include "chess/window/display.h"

namespace chess {

void FillPalette(ChessView& view, char colour) {
    const char other = OtherColor(colour);
    for (int slot = 1; slot <= 16; ++slot) {
        view.LoadPicture(PalettePicture(slot), PiecePath(PaletteNames[slot], colour, other));
        view.SetPaletteEnabled(slot, true);
    }
}

void PieceClick(const std::string& mode, std::string& clickState, int slot, int& paletteIndex,
                bool& hintCleared, ChessView& view) {
    const bool setup = mode == "setup";
    const bool moves = mode == "moves" && clickState == "piece";
    if (!setup && !moves) return;
    if (slot == paletteIndex) return;
    view.ShowFrame(1, PalettePicture(slot), Blue);
    paletteIndex = slot;
    if (setup) {
        clickState = "field";
    } else {
        view.ClearMemo(Memo::edHint);
        hintCleared = true;
    }
}

} // namespace chess

#include "chess/window/training.h"

namespace chess {

void Training::imPiecesClick(int slot) {
    PieceClick(state_.Mode, state_.ClickState, slot, state_.PaletteIndex, state_.HintCleared,
               view_);
}

} // namespace chess
