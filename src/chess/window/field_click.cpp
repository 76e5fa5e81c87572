// SPDX-License-Identifier: GPL-3.0-or-later
// The common entry of the field clicks: one handling per mode, and the steps they share.

#include "chess/window/field_click.h"

#include <array>
#include <string_view>

#include "chess/rules/judge_move.h"
#include "chess/window/display.h"
#include "chess/window/notices.h"

namespace chess {

namespace {

struct ModeHandling {
    std::string_view Mode;
    void (*Click)(TrainingState&, int, int, ChessView&);
};

// Tested in this order; a mode that is not listed makes the click do nothing.
constexpr std::array<ModeHandling, 5> Handlings{{
    {"begin", OpeningClick},
    {"position", OpeningClick},
    {"moves", MovesClick},
    {"setup", SetupClick},
    {"castling", CastlingClick},
}};

} // namespace

void FieldClick(TrainingState& state, int col, int row, ChessView& view) {
    for (const ModeHandling& handling : Handlings)
        if (state.Mode == handling.Mode) {
            handling.Click(state, col, row, view);
            return;
        }
}

void SelectOrJudge(TrainingState& state, int col, int row, ChessView& view,
                   const SelectionSteps& steps) {
    if (state.ClickState == "piece")
        steps.Select(state, col, row, view);
    else if (col == state.SelCol && row == state.SelRow)
        steps.LetGo(state, view);
    else
        JudgeSelectedMove(state, col, row, view); // another piece is a target, not a selection
}

void ShowJudgement(const Judgement& judgement, Picture target, ChessView& view) {
    // The frame stands before any box opens.
    HideFrames(FirstTargetFrame, FrameCount, view);
    view.ShowFrame(VerdictFrame, target, judgement.Frame);
    for (const Notice& notice : judgement.Notices)
        Notify(view, notice);
}

void JudgeSelectedMove(const TrainingState& state, int col, int row, ChessView& view) {
    ShowJudgement(JudgeMove(state.Board, state.Selected(), {col, row}, state.Tables),
                  state.Board(col, row).Image, view);
}

} // namespace chess
