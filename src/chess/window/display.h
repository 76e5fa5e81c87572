// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files, and the routines that bring the field and palette pictures and the frames in
// line with the board model. Every change of a field's picture in the program goes through
// the primitives here: the model first, then the picture.

#include <string>
#include <string_view>

#include "chess/model/board.h"
#include "chess/window/chess_view.h"

namespace chess {

// The path with every '/' turned into the platform's directory separator (a backslash on Windows,
// unchanged elsewhere): the form in which the program hands every picture path to the window.
std::string NativePath(std::string path);

// "./res/empty_" + square colour + ".jpg", in the platform's separators.
std::string EmptyFieldPath(char squareColor);
// "./res/" + piece + "_" + piece colour + square colour + ".jpg", in the platform's separators.
std::string PiecePath(std::string_view piece, char pieceColor, char squareColor);
// The picture file that shows a field as it stands in the model.
std::string FieldPath(const TField& field);

// The same as picture files that say what they show.
PictureFile EmptyFieldFile(char squareColor);
PictureFile PieceFile(std::string_view piece, char pieceColor, char squareColor);
PictureFile FieldFile(const TField& field);

// Puts a piece on a field: the model first, then the field's picture.
void PutPiece(TField& field, std::string_view piece, char colour, ChessView& view);
// Empties a field: the model first, then the field's picture.
void EmptyField(TField& field, ChessView& view);
// Palette slot 1..16 shows an empty square of `squareColor` and takes no clicks: its piece
// has gone onto the board.
void EmptyPaletteSlot(int slot, char squareColor, ChessView& view);

// Hides frames first..last.
void HideFrames(int first, int last, ChessView& view);

// Empties every field, shows every field picture empty and hides all 32 frames.
void ClearBoard(TBoard& board, ChessView& view);

// ClearBoard, then puts every piece of both lists that is on the board onto the model and the
// pictures: White 1..16, then Black 1..16, so that the piece drawn last wins a shared field.
void DrawPieces(TBoard& board, const TPieces& white, const TPieces& black, ChessView& view);

} // namespace chess
