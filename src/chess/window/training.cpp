// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the training surface and the handlers of the 80 pictures.

#include "chess/window/training.h"

#include "chess/model/notation.h"
#include "chess/window/display.h"
#include "chess/window/field_click.h"
#include "chess/window/palette.h"

namespace chess {

void Training::FormCreate() {
    // The 32 frames already exist, hidden, in the view; the palette pictures too.
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            state_.Board(c, r).Image = FieldPicture(c, r);
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r) {
            TField& field = state_.Board(c, r);
            field.Color = FieldColor(c, r);
            EmptyField(field, view_);
        }
    for (int k = 1; k <= PiecesPerSide; ++k) {
        state_.WhitePieces[k] = {std::string(PaletteNames[k]), 0, 0};
        state_.BlackPieces[k] = {std::string(PaletteNames[k]), 0, 0};
    }
    state_.HintCleared = true;
    state_.UserColor = White;
    mChessPiecesClick();
}

// Field picture N shows the square SquareOf(N).
void Training::imFieldClick(int number) {
    const Square square = SquareOf(number);
    FieldClick(state_, square.Col, square.Row, view_);
}

void Training::imPiecesClick(int slot) {
    PieceClick(state_, slot, view_);
}

} // namespace chess
