// SPDX-License-Identifier: GPL-3.0-or-later
// The common entry of the field clicks: one handling per mode, and the steps they share.

#include "chess/window/field_click.h"

#include "chess/rules/judge_move.h"
#include "chess/window/board_edits.h"
#include "chess/window/notices.h"

namespace chess {

void FieldClick(TrainingState& state, int col, int row, ChessView& view) {
    switch (state.Mode) {
    case TrainingMode::Begin:
    case TrainingMode::Position:
        OpeningClick(state, col, row, view);
        break;
    case TrainingMode::Moves:
        MovesClick(state, col, row, view);
        break;
    case TrainingMode::Setup:
        SetupClick(state, col, row, view);
        break;
    case TrainingMode::Castling:
        CastlingClick(state, col, row, view);
        break;
    }
}

void SelectOrJudge(TrainingState& state, int col, int row, ChessView& view,
                   const SelectionSteps& steps) {
    if (state.ClickState == ClickStep::Piece)
        steps.Select(state, col, row, view);
    else if (state.SelField == Square{col, row})
        steps.LetGo(state, view);
    else
        JudgeSelectedMove(state, col, row, view); // another piece is a target, not a selection
}

void ShowJudgement(const Judgement& judgement, Square target, ChessView& view) {
    // The frame stands before any box opens.
    HideFrames(FirstTargetFrame, FrameCount, view);
    view.ShowFrame(VerdictFrame, FieldPicture(target.Col, target.Row), MarkOf(judgement.Verdict));
    view.Report(outcome::FieldJudged{target, judgement.Verdict});
    for (const Notice& notice : judgement.Notices)
        Notify(view, notice);
}

void JudgeSelectedMove(const TrainingState& state, int col, int row, ChessView& view) {
    ShowJudgement(JudgeMove(state.Board, state.SelField.value(), {col, row}, state.Tables),
                  {col, row}, view);
}

} // namespace chess
