// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/display.h"

#include <algorithm>

namespace chess {

namespace {

// Puts the pieces of one list that stand on the board onto the model and the pictures.
void DrawSide(TBoard& board, const TPieces& pieces, char colour, ChessView& view) {
    // Pieces whose squares fail OnBoard are skipped, so the board keeps whatever ClearBoard left
    // there; a later piece on the same field overwrites an earlier one.
    for (const TPiece& piece : pieces)
        if (OnBoard(piece.Col, piece.Row))
            PutPiece(board(piece.Col, piece.Row), piece.Name, colour, view);
}

} // namespace

// The path is taken by value, so the replacement works on the caller's copy; off Windows the
// string comes back as it was passed.
std::string NativePath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

std::string EmptyFieldPath(char squareColor) {
    // For example, squareColor 'w' gives "./res/empty_w.jpg", with backslashes on Windows.
    return NativePath(std::string("./res/empty_") + squareColor + ".jpg");
}

std::string PiecePath(std::string_view piece, char pieceColor, char squareColor) {
    // For example, piece "p", pieceColor 'b' and squareColor 'w' give "./res/p_bw.jpg": the two
    // colour letters are joined without a separator.
    return NativePath("./res/" + std::string(piece) + "_" + pieceColor + squareColor + ".jpg");
}

std::string FieldPath(const TField& field) {
    // Built from FieldFile, so the path and the picture file chosen for a field cannot disagree.
    return FieldFile(field).Path;
}

PictureFile EmptyFieldFile(char squareColor) {
    // An empty square carries an empty piece name and the colour White, whatever the square
    // colour.
    return {EmptyFieldPath(squareColor), {}, White};
}

PictureFile PieceFile(std::string_view piece, char pieceColor, char squareColor) {
    return {PiecePath(piece, pieceColor, squareColor), std::string(piece), pieceColor};
}

PictureFile FieldFile(const TField& field) {
    // The choice rests on Piece alone: once Piece is empty, any PieceColor left on the field is
    // ignored.
    return field.Piece.empty() ? EmptyFieldFile(field.Color)
                               : PieceFile(field.Piece, field.PieceColor, field.Color);
}

void PutPiece(TField& field, std::string_view piece, char colour, ChessView& view) {
    // The model is written before the picture is loaded, and the picture is built from the piece
    // and colour just passed.
    field.Piece = piece;
    field.PieceColor = colour;
    view.LoadPicture(field.Image, PieceFile(piece, colour, field.Color));
}

void EmptyField(TField& field, ChessView& view) {
    // PieceColor is left unchanged; FieldFile ignores it once Piece is empty.
    field.Piece.clear();
    view.LoadPicture(field.Image, EmptyFieldFile(field.Color));
}

void EmptyPaletteSlot(int slot, char squareColor, ChessView& view) {
    // The picture changes first, then the slot stops taking clicks.
    view.LoadPicture(PalettePicture(slot), EmptyFieldFile(squareColor));
    view.SetPaletteEnabled(slot, false);
}

void HideFrames(int first, int last, ChessView& view) {
    // Both ends are included; when first is greater than last, no frame is hidden.
    for (int frame = first; frame <= last; ++frame)
        view.HideFrame(frame);
}

void ClearBoard(TBoard& board, ChessView& view) {
    // Columns and rows count from 1 to BoardSize, the same 1-based coordinates that board() and
    // OnBoard take.
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            EmptyField(board(c, r), view);
    // The frame loop runs after the fields, so no highlight or verdict frame stays around an
    // emptied field.
    HideFrames(1, FrameCount, view);
}

void DrawPieces(TBoard& board, const TPieces& white, const TPieces& black, ChessView& view) {
    // Clearing first leaves every field that no listed piece stands on empty, even if it held a
    // piece before.
    ClearBoard(board, view);
    DrawSide(board, white, White, view);
    DrawSide(board, black, Black, view);
}

} // namespace chess
