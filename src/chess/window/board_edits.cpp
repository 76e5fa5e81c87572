// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/board_edits.h"

#include "chess/window/picture_files.h"

namespace chess {

namespace {

// Puts the pieces of one list that stand on the board onto the model and the pictures.
void DrawSide(TBoard& board, const TPieces& pieces, Color colour, ChessView& view) {
    // A piece whose Col and Row lie off the board is left out of both the model and the pictures.
    for (const TPiece& piece : pieces)
        if (OnBoard(piece.Col, piece.Row))
            PutPiece(board, {piece.Col, piece.Row}, {piece.Kind, colour}, view);
}

} // namespace

void PutPiece(TBoard& board, Square square, Piece piece, ChessView& view) {
    board[square].Piece = piece;
    // The picture file depends on both the piece and the colour of the field it stands on.
    view.LoadPicture(FieldPicture(square.Col, square.Row), PieceFile(piece, FieldColor(square)));
}

void EmptyField(TBoard& board, Square square, ChessView& view) {
    board[square].Piece.reset();
    view.LoadPicture(FieldPicture(square.Col, square.Row), EmptyFieldFile(FieldColor(square)));
}

void EmptyPaletteSlot(int slot, Color squareColor, ChessView& view) {
    view.LoadPicture(PalettePicture(slot), EmptyFieldFile(squareColor));
    view.SetPaletteEnabled(slot, false);
}

void HideFrames(int first, int last, ChessView& view) {
    // Both ends are inclusive, and a first greater than last hides nothing.
    for (int frame = first; frame <= last; ++frame)
        view.HideFrame(frame);
}

void ClearBoard(TBoard& board, ChessView& view) {
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            EmptyField(board, {c, r}, view);
    HideFrames(1, FrameCount, view);
}

void DrawPieces(TBoard& board, const TPieces& white, const TPieces& black, ChessView& view) {
    // Clearing first leaves empty every field that neither list names. Black is drawn after White,
    // so on a field both lists name, the black piece stays in the model and the picture.
    ClearBoard(board, view);
    DrawSide(board, white, White, view);
    DrawSide(board, black, Black, view);
}

} // namespace chess
