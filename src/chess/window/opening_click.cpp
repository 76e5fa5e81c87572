// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the game opening and the game position: any piece of either colour can be
// selected and its moves judged one target after another; the board never changes.

#include "chess/window/board_edits.h"
#include "chess/window/field_click.h"

namespace chess {

namespace {

// Selects the piece on (col, row) with a blue frame; an empty field is ignored.
void SelectPiece(TrainingState& state, int col, int row, ChessView& view) {
    if (!state.Board(col, row).Piece) return;
    view.ShowFrame(SelectionFrame, FieldPicture(col, row), FrameMark::Selected);
    view.HideFrame(VerdictFrame);
    state.SelField = Square{col, row};
    view.Report(outcome::PieceSelected{{col, row}, *state.Board(col, row).Piece});
    state.ClickState = ClickStep::Field;
}

// Forgets the selection, hides every frame and empties the hint box, so that the next
// Hints press fills it afresh.
void Unselect(TrainingState& state, ChessView& view) {
    const Square selected = state.SelField.value();
    HideFrames(1, FrameCount, view);
    view.Report(outcome::PieceUnselected{selected, *state.Board[selected].Piece});
    state.SelField.reset();
    state.ClickState = ClickStep::Piece;
    view.ClearMemo(Memo::edHint);
    state.HintCleared = true;
}

} // namespace

void OpeningClick(TrainingState& state, int col, int row, ChessView& view) {
    SelectOrJudge(state, col, row, view, {SelectPiece, Unselect});
}

} // namespace chess
