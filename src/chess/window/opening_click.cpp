// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the game opening and the game position: any piece of either colour can be
// selected and its moves judged one target after another; the board never changes.

#include "chess/window/display.h"
#include "chess/window/field_click.h"

namespace chess {

namespace {

// Selects the piece on (col, row) with a blue frame; an empty field is ignored.
void SelectPiece(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (field.Piece.empty()) return;
    view.ShowFrame(SelectionFrame, field.Image, Blue);
    view.HideFrame(VerdictFrame);
    state.SelCol = col;
    state.SelRow = row;
    state.ClickState = "field";
}

// Forgets the selection, hides every frame and empties the hint box, so that the next
// Hints press fills it afresh.
void Unselect(TrainingState& state, ChessView& view) {
    HideFrames(1, FrameCount, view);
    state.SelCol = 0;
    state.SelRow = 0;
    state.ClickState = "piece";
    view.ClearMemo(Memo::edHint);
    state.HintCleared = true;
}

} // namespace

void OpeningClick(TrainingState& state, int col, int row, ChessView& view) {
    SelectOrJudge(state, col, row, view, {SelectPiece, Unselect});
}

} // namespace chess
