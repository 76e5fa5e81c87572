// Field clicks of the piece movements: one palette piece is put on the empty board, its
// moves are judged without moving it, and a click on it takes it off again.

#include <array>

#include "chess/model/notation.h"
#include "chess/window/field_click_modes.h"
#include "chess/window/messages.h"

namespace chess {

namespace {

struct PawnRow {
    char Side;
    int Row;
    const char* Text;
};

// A pawn may never stand on its own back row; the placement is refused.
constexpr std::array<PawnRow, 2> ForbiddenPawnRows{{
    {'w', 1, "A white pawn can never be at row 1!"},
    {'b', 8, "A black pawn can never be at row 8!"},
}};

// A pawn on the far row is announced and stays a pawn.
constexpr std::array<PawnRow, 2> PromotionRows{{
    {'w', 8, "A white pawn arrived at row 8 will be promoted!"},
    {'b', 1, "A black pawn arrived at row 1 will be promoted!"},
}};

// The text for a pawn of `side` on `row`, or nullptr when the table has none.
const char* PawnRowText(const std::array<PawnRow, 2>& rows, char side, int row) {
    for (const PawnRow& entry : rows)
        if (entry.Side == side && entry.Row == row) return entry.Text;
    return nullptr;
}

// Puts the chosen palette piece on an empty field, unless it is a pawn on its own back row.
void PlacePalettePiece(TrainingState& state, int col, int row, ChessView& view) {
    TField& field = state.Board(col, row);
    if (!field.Piece.empty() || state.PaletteIndex == 0) return;
    const char side = UserSide(view);
    const bool pawn = state.PaletteIndex > 8;
    if (pawn)
        if (const char* text = PawnRowText(ForbiddenPawnRows, side, row)) {
            // Refused whatever the switch says; the switch only silences the box.
            ShowError(view, "Invalid position", text);
            return;
        }
    PutPiece(field, PaletteNames[state.PaletteIndex], side, view);
    if (pawn && !InfoMessagesDisabled(view))
        if (const char* text = PawnRowText(PromotionRows, side, row))
            view.ShowMessage("Promotion", text, MessageKind::Information);
    state.SelCol = col;
    state.SelRow = row;
    state.ClickState = "field";
}

// Takes the placed piece off the board; the palette piece stays chosen and framed.
void RemovePlacedPiece(TrainingState& state, ChessView& view) {
    EmptyField(state.Board(state.SelCol, state.SelRow), view);
    for (int frame = 2; frame <= 32; ++frame)
        view.HideFrame(frame);
    state.SelCol = 0;
    state.SelRow = 0;
    state.ClickState = "piece";
}

} // namespace

void MovesClick(TrainingState& state, int col, int row, ChessView& view) {
    if (state.ClickState == "piece")
        PlacePalettePiece(state, col, row, view);
    else if (col == state.SelCol && row == state.SelRow)
        RemovePlacedPiece(state, view);
    else
        JudgeSelectedMove(state, col, row, view);
}

} // namespace chess
