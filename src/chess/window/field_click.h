// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click state machine of the 64 field pictures in all five modes: one handling per mode,
// and the steps they share.

#include "chess/rules/judge_move.h"
#include "chess/window/chess_view.h"
#include "chess/window/training_state.h"

namespace chess {

// A click on field (col, row), both 1..8. Dispatches on state.Mode.
void FieldClick(TrainingState& state, int col, int row, ChessView& view);

// The handling of each mode; FieldClick chooses one by the mode.
// Setup: places the chosen palette piece on its start square.
void SetupClick(TrainingState& state, int col, int row, ChessView& view);
// Moves: places one palette piece, judges its moves, removes it again.
void MovesClick(TrainingState& state, int col, int row, ChessView& view);
// Castling: king, king's target, rook, rook's target.
void CastlingClick(TrainingState& state, int col, int row, ChessView& view);
// Begin and Position: selects a piece, judges its moves, unselects it.
void OpeningClick(TrainingState& state, int col, int row, ChessView& view);

// The two modes in which a piece stands selected while its targets are tried share one
// shape: with ClickState Piece a click selects (or places) a piece; a click on the selected
// field lets it go; a click on any other field is a move to judge.
struct SelectionSteps {
    void (*Select)(TrainingState& state, int col, int row, ChessView& view);
    void (*LetGo)(TrainingState& state, ChessView& view);
};
void SelectOrJudge(TrainingState& state, int col, int row, ChessView& view,
                   const SelectionSteps& steps);

// Shows a verdict on the move to the field `target`: frames 3..32 hidden, frame 2
// around the target in the verdict's colour, then its message boxes, each unless its kind
// is switched off.
void ShowJudgement(const Judgement& judgement, Square target, ChessView& view);

// Judges the move of the selected piece to (col, row) and shows the verdict. The board does
// not change.
void JudgeSelectedMove(const TrainingState& state, int col, int row, ChessView& view);

} // namespace chess
