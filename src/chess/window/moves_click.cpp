// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the piece movements: one palette piece is put on the empty board, its
// moves are judged without moving it, and a click on it takes it off again.

#include <array>

#include "chess/window/board_edits.h"
#include "chess/window/field_click.h"
#include "chess/window/notices.h"
#include "common/translatable.h"

namespace chess {

namespace {

// The text of a pawn's row, by its colour: the own back row refuses it, the far row promotes.
struct PawnRowNotice {
    Color Side;
    int Row;
    const char* Text;
};

// A pawn may never stand on its own back row; the placement is refused.
constexpr std::array<PawnRowNotice, 2> ForbiddenPawnRows{{
    {White, BackRow(White), QT_TRANSLATE_NOOP("Quorvane", "A white pawn can never be at row 1!")},
    {Black, BackRow(Black), QT_TRANSLATE_NOOP("Quorvane", "A black pawn can never be at row 8!")},
}};

// A pawn on the far row is announced and stays a pawn.
constexpr std::array<PawnRowNotice, 2> PromotionRows{{
    {White, PromotionRow(White),
     QT_TRANSLATE_NOOP("Quorvane", "A white pawn arrived at row 8 will be promoted!")},
    {Black, PromotionRow(Black),
     QT_TRANSLATE_NOOP("Quorvane", "A black pawn arrived at row 1 will be promoted!")},
}};

// The text for a pawn of `side` on `row`, or nullptr when the table has none.
const char* PawnRowText(const std::array<PawnRowNotice, 2>& rows, Color side, int row) {
    for (const PawnRowNotice& entry : rows)
        if (entry.Side == side && entry.Row == row) return entry.Text;
    return nullptr;
}

// Puts the chosen palette piece on an empty field, unless it is a pawn on its own back row.
void PlacePalettePiece(TrainingState& state, int col, int row, ChessView& view) {
    if (state.Board(col, row).Piece || state.PaletteIndex == 0) return;
    const Color side = state.UserColor;
    const PieceKind kind = KindOfSlot(state.PaletteIndex);
    const bool pawn = kind == PieceKind::Pawn;
    if (pawn)
        if (const char* text = PawnRowText(ForbiddenPawnRows, side, row)) {
            // Refused whatever the switch says; the switch only silences the box.
            ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid position"), text);
            return;
        }
    PutPiece(state.Board, {col, row}, {kind, side}, view);
    view.Report(outcome::PiecePlaced{{col, row}, kind});
    if (pawn)
        if (const char* text = PawnRowText(PromotionRows, side, row))
            ShowInfo(view, QT_TRANSLATE_NOOP("Quorvane", "Promotion"), text);
    state.SelField = Square{col, row};
    state.ClickState = ClickStep::Field;
}

// Takes the placed piece off the board; the palette piece stays chosen and framed.
void RemovePlacedPiece(TrainingState& state, ChessView& view) {
    const Square placed = state.SelField.value();
    const PieceKind kind = state.Board[placed].Piece.value().Kind;
    EmptyField(state.Board, placed, view);
    view.Report(outcome::PieceTakenOff{placed, kind});
    HideFrames(VerdictFrame, FrameCount, view);
    state.SelField.reset();
    state.ClickState = ClickStep::Piece;
}

} // namespace

void MovesClick(TrainingState& state, int col, int row, ChessView& view) {
    SelectOrJudge(state, col, row, view, {PlacePalettePiece, RemovePlacedPiece});
}

} // namespace chess
