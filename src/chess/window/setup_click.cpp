// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the chessboard set-up: the chosen palette piece goes onto a free start
// square of the user's side that belongs to a piece of the same name.

#include "chess/model/notation.h"
#include "chess/window/board_edits.h"
#include "chess/window/field_click.h"
#include "chess/window/notices.h"
#include "common/translatable.h"

namespace chess {

namespace {

// The pieces of a side that a finished set-up has placed.
constexpr int SetupComplete = PiecesPerSide;

bool OnSideRows(int row, Color side) {
    return row == BackRow(side) || row == PawnRow(side);
}

// The row tests, made only while error boxes are enabled: the text of the box for a piece of
// `side` dropped on `row`, or nullptr when the row may hold a piece of that side.
const char* SetupRowError(int row, Color side) {
    if (!OnSideRows(row, White) && !OnSideRows(row, Black))
        return QT_TRANSLATE_NOOP("Quorvane",
                                 "At board setup, all pieces must be on rows 1-2 resp. 7-8!");
    if (side == White && !OnSideRows(row, White))
        return QT_TRANSLATE_NOOP("Quorvane",
                                 "At board setup, all white pieces must be on rows 1-2!");
    if (side == Black && !OnSideRows(row, Black))
        return QT_TRANSLATE_NOOP("Quorvane",
                                 "At board setup, all black pieces must be on rows 7-8!");
    return nullptr;
}

// The piece of the list whose start square is (col, row), or nullptr.
const TPiece* PieceStartingOn(const TPieces& pieces, int col, int row) {
    for (const TPiece& piece : pieces)
        if (piece.Col == col && piece.Row == row) return &piece;
    return nullptr;
}

// Puts the chosen palette piece on the field, empties and disables its palette slot, counts
// it and announces the sixteenth placement once.
void PlaceSetupPiece(TrainingState& state, Square square, Color side, ChessView& view) {
    const PieceKind kind = KindOfSlot(state.PaletteIndex);
    PutPiece(state.Board, square, {kind, side}, view);
    view.Report(outcome::PiecePlaced{square, kind});
    view.HideFrame(SelectionFrame);
    EmptyPaletteSlot(state.PaletteIndex, OtherColor(side), view);
    if (state.SelField) view.HideFrame(VerdictFrame);
    // The count only rises, and a mode command or a new colour sets it back to 0: it reaches
    // 16 by a click once per set-up, so the announcement is never repeated.
    ++state.SetupCount;
    if (state.SetupCount == SetupComplete) {
        ShowInfo(
            view, QT_TRANSLATE_NOOP("Quorvane", "Setup done"),
            side == White
                ? QT_TRANSLATE_NOOP("Quorvane", "You have successfully set up the white pieces!")
                : QT_TRANSLATE_NOOP("Quorvane", "You have successfully set up the black pieces!"));
    }
    state.ClickState = ClickStep::Piece;
}

// Everything a set-up click does before it remembers the field.
void TryPlacement(TrainingState& state, int col, int row, ChessView& view) {
    if (state.ClickState != ClickStep::Field) return;
    const Color side = state.UserColor;
    if (!ErrorMessagesDisabled(view))
        if (const char* text = SetupRowError(row, side)) {
            view.ShowMessage(QT_TRANSLATE_NOOP("Quorvane", "Invalid position"), text,
                             MessageKind::Error);
            return;
        }
    if (state.Board(col, row).Piece || state.PaletteIndex == 0) return;
    const TPiece* owner = PieceStartingOn(state.UserPieces(), col, row);
    if (owner == nullptr) return;
    // Kinds, not slots: either rook fits either rook's square, any pawn any pawn's.
    if (owner->Kind != KindOfSlot(state.PaletteIndex)) {
        view.ShowFrame(VerdictFrame, FieldPicture(col, row), FrameMark::InvalidMove);
        view.Report(outcome::FieldJudged{{col, row}, Verdict::InvalidMove});
        return;
    }
    PlaceSetupPiece(state, {col, row}, side, view);
}

} // namespace

void SetupClick(TrainingState& state, int col, int row, ChessView& view) {
    TryPlacement(state, col, row, view);
    // Every set-up click ends by remembering the clicked field.
    state.SelField = Square{col, row};
}

} // namespace chess
