// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the training surface and the handlers of the 80 pictures.

#include "chess/window/training.h"

#include "chess/model/notation.h"
#include "chess/window/field_click.h"
#include "chess/window/palette.h"

namespace chess {

// The 32 frames and the palette pictures already exist, hidden, in the view. A field's picture
// and square colour follow from its place; the piece-movement command empties every field.
void Training::FormCreate() {
    NamePieces(state_.WhitePieces(), state_.BlackPieces());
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
