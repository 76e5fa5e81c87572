#include "chess/window/display.h"

#include <algorithm>

namespace chess {

namespace {

// Puts the pieces of one list that stand on the board onto the model and the pictures.
void DrawSide(TBoard& board, const TPieces& pieces, char colour, ChessView& view) {
    for (const TPiece& piece : pieces) {
        if (!TBoard::OnBoard(piece.Col, piece.Row)) continue;
        TField& field = board(piece.Col, piece.Row);
        field.Piece = piece.Name;
        field.PieceColor = colour;
        view.LoadPicture(field.Image, PiecePath(piece.Name, colour, field.Color));
    }
}

} // namespace

std::string NativePath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

std::string EmptyFieldPath(char squareColor) {
    return NativePath(std::string("./res/empty_") + squareColor + ".jpg");
}

std::string PiecePath(std::string_view piece, char pieceColor, char squareColor) {
    return NativePath("./res/" + std::string(piece) + "_" + pieceColor + squareColor + ".jpg");
}

std::string FieldPath(const TField& field) {
    return field.Piece.empty() ? EmptyFieldPath(field.Color)
                               : PiecePath(field.Piece, field.PieceColor, field.Color);
}

void ShowField(const TField& field, ChessView& view) {
    view.LoadPicture(field.Image, FieldPath(field));
}

void ClearBoard(TBoard& board, ChessView& view) {
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            TField& field = board(c, r);
            field.Piece.clear();
            view.LoadPicture(field.Image, EmptyFieldPath(field.Color));
        }
    for (int frame = 1; frame <= 32; ++frame)
        view.HideFrame(frame);
}

void DrawPieces(TBoard& board, const TPieces& white, const TPieces& black, ChessView& view) {
    ClearBoard(board, view);
    DrawSide(board, white, 'w', view);
    DrawSide(board, black, 'b', view);
}

} // namespace chess
