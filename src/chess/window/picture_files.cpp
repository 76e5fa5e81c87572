// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/picture_files.h"

#include <algorithm>

#include "chess/model/notation.h"

namespace chess {

// The path is taken by value, so the replacement changes only this copy, which is returned.
std::string NativePath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

std::string EmptyFieldPath(Color square) {
    return NativePath(std::string("./res/empty_") + ColorLetter(square) + ".jpg");
}

// The piece's colour letter comes before the square's, so each piece has two files, one per square
// colour.
std::string PiecePath(Piece piece, Color square) {
    return NativePath("./res/" + std::string(PieceName(piece.Kind)) + "_" +
                      ColorLetter(piece.Side) + ColorLetter(square) + ".jpg");
}

// An empty field's file carries nullopt as its piece, while a piece file carries the piece it
// shows.
PictureFile EmptyFieldFile(Color square) {
    return {EmptyFieldPath(square), std::nullopt};
}

PictureFile PieceFile(Piece piece, Color square) {
    return {PiecePath(piece, square), piece};
}

} // namespace chess
