// The common entry of the field clicks: one handling per mode, and the steps they share.

#include "chess/window/field_click.h"

#include <array>

#include "chess/rules/judge_move.h"
#include "chess/window/display.h"
#include "chess/window/field_click_modes.h"
#include "chess/window/training.h"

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

void PutPiece(TField& field, std::string_view piece, char colour, ChessView& view) {
    field.Piece = piece;
    field.PieceColor = colour;
    view.LoadPicture(field.Image, PiecePath(piece, colour, field.Color));
}

void EmptyField(TField& field, ChessView& view) {
    field.Piece.clear();
    view.LoadPicture(field.Image, EmptyFieldPath(field.Color));
}

void JudgeSelectedMove(const TrainingState& state, int col, int row, ChessView& view) {
    JudgeMove(state.Board, state.SelCol, state.SelRow, col, row, state.WhiteCheck, state.BlackCheck,
              state.WhiteCheck2, state.BlackCheck2, state.WhiteCheckmate, state.BlackCheckmate,
              view);
}

// Field picture number N shows column ((N - 1) mod 8) + 1, row ((N - 1) div 8) + 1.
void Training::imFieldClick(int number) {
    FieldClick(state_, (number - 1) % 8 + 1, (number - 1) / 8 + 1, view_);
}

} // namespace chess
