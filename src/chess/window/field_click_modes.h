#pragma once
// The handling of a field click in each training mode, and the small steps they share.
// FieldClick (field_click.h) chooses one of these by the mode.

#include <string_view>

#include "chess/window/chess_view.h"
#include "chess/window/training_state.h"

namespace chess {

// "setup": places the chosen palette piece on its start square.
void SetupClick(TrainingState& state, int col, int row, ChessView& view);
// "moves": places one palette piece, judges its moves, removes it again.
void MovesClick(TrainingState& state, int col, int row, ChessView& view);
// "castling": king, king's target, rook, rook's target.
void CastlingClick(TrainingState& state, int col, int row, ChessView& view);
// "begin" and "position": selects a piece, judges its moves, unselects it.
void OpeningClick(TrainingState& state, int col, int row, ChessView& view);

// Puts a piece on a field: the model first, then the field's picture.
void PutPiece(TField& field, std::string_view piece, char colour, ChessView& view);
// Empties a field: the model first, then the field's picture.
void EmptyField(TField& field, ChessView& view);
// Judges the move of the selected piece to (col, row); the verdict shows itself.
void JudgeSelectedMove(const TrainingState& state, int col, int row, ChessView& view);

} // namespace chess
