// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture files of the fields and the palette: the one place where a piece and a square
// colour become a file name.

#include <string>

#include "chess/model/board.h"
#include "chess/window/chess_view.h"

namespace chess {

// The path with every '/' turned into the platform's directory separator (a backslash on Windows,
// unchanged elsewhere): the form in which the program hands every picture path to the window.
std::string NativePath(std::string path);

// "./res/empty_" + square colour letter + ".jpg", in the platform's separators.
std::string EmptyFieldPath(Color square);
// "./res/" + piece name + "_" + piece colour letter + square colour letter + ".jpg", in the
// platform's separators.
std::string PiecePath(Piece piece, Color square);

// The same as picture files that say what they show.
PictureFile EmptyFieldFile(Color square);
PictureFile PieceFile(Piece piece, Color square);
} // namespace chess
