// Field clicks of the game opening and the game position: any piece of either colour can be
// selected and its moves judged one target after another; the board never changes.

#include "chess/window/field_click_modes.h"

namespace chess {

namespace {

// Selects the piece on (col, row) with a blue frame; an empty field is ignored.
void SelectPiece(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (field.Piece.empty()) return;
    view.ShowFrame(1, field.Image, Blue);
    view.HideFrame(2);
    state.SelCol = col;
    state.SelRow = row;
    state.ClickState = "field";
}

// Forgets the selection, hides every frame and empties the hint box, so that the next
// Hints press fills it afresh.
void Unselect(TrainingState& state, ChessView& view) {
    for (int frame = 1; frame <= 32; ++frame)
        view.HideFrame(frame);
    state.SelCol = 0;
    state.SelRow = 0;
    state.ClickState = "piece";
    view.ClearMemo(Memo::edHint);
    state.HintCleared = true;
}

} // namespace

void OpeningClick(TrainingState& state, int col, int row, ChessView& view) {
    if (state.ClickState == "piece")
        SelectPiece(state, col, row, view);
    else if (col == state.SelCol && row == state.SelRow)
        Unselect(state, view);
    else
        JudgeSelectedMove(state, col, row, view); // another piece is a target, not a selection
}

} // namespace chess
