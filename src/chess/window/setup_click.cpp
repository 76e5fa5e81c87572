// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the chessboard set-up: the chosen palette piece goes onto a free start
// square of the user's side that belongs to a piece of the same name.

#include "chess/model/notation.h"
#include "chess/window/display.h"
#include "chess/window/field_click.h"
#include "chess/window/notices.h"
#include "common/translatable.h"

namespace chess {

namespace {

// The pieces of a side that a finished set-up has placed.
constexpr int SetupComplete = PiecesPerSide;

bool OnSideRows(int row, char side) {
    return row == BackRow(side) || row == PawnRow(side);
}

// The row tests, made only while error boxes are enabled: the text of the box for a piece of
// `side` dropped on `row`, or nullptr when the row may hold a piece of that side.
const char* SetupRowError(int row, char side) {
    if (!OnSideRows(row, White) && !OnSideRows(row, Black))
        return QT_TRANSLATE_NOOP("Quorvane",
                                 "At board setup, all pieces must be on rows 1-2 resp. 7-8!");
    if (IsWhite(side) && !OnSideRows(row, White))
        return QT_TRANSLATE_NOOP("Quorvane",
                                 "At board setup, all white pieces must be on rows 1-2!");
    if (!IsWhite(side) && !OnSideRows(row, Black))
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
void PlaceSetupPiece(TrainingState& state, TField& field, char side, ChessView& view) {
    PutPiece(field, PaletteNames[state.PaletteIndex], side, view);
    view.HideFrame(SelectionFrame);
    EmptyPaletteSlot(state.PaletteIndex, OtherColor(side), view);
    if (state.SelCol > 0 && state.SelRow > 0) view.HideFrame(VerdictFrame);
    ++state.SetupCount;
    if (state.SetupCount == SetupComplete) {
        ShowInfo(
            view, QT_TRANSLATE_NOOP("Quorvane", "Setup done"),
            IsWhite(side)
                ? QT_TRANSLATE_NOOP("Quorvane", "You have successfully set up the white pieces!")
                : QT_TRANSLATE_NOOP("Quorvane", "You have successfully set up the black pieces!"));
        ++state.SetupCount; // beyond 16: the announcement is never repeated
    }
    state.ClickState = "piece";
}

// Everything a set-up click does before it remembers the field.
void TryPlacement(TrainingState& state, int col, int row, ChessView& view) {
    if (state.ClickState != "field") return;
    const char side = state.UserColor;
    if (!ErrorMessagesDisabled(view))
        if (const char* text = SetupRowError(row, side)) {
            view.ShowMessage(QT_TRANSLATE_NOOP("Quorvane", "Invalid position"), text,
                             MessageKind::Error);
            return;
        }
    TField& field = state.Board(col, row);
    if (!field.Piece.empty() || state.PaletteIndex == 0) return;
    const TPiece* owner = PieceStartingOn(state.UserPieces(), col, row);
    if (owner == nullptr) return;
    // Names, not slots: either rook fits either rook's square, any pawn any pawn's.
    if (owner->Name != PaletteNames[state.PaletteIndex]) {
        view.ShowFrame(VerdictFrame, field.Image, Red);
        return;
    }
    PlaceSetupPiece(state, field, side, view);
}

} // namespace

void SetupClick(TrainingState& state, int col, int row, ChessView& view) {
    TryPlacement(state, col, row, view);
    // Every set-up click ends by remembering the clicked field.
    state.SelCol = col;
    state.SelRow = row;
}

} // namespace chess
