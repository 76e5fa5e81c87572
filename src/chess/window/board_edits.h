// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The routines that bring the field and palette pictures and the frames in line with the board
// model. Every change of a field's picture in the program goes through the primitives here:
// the model first, then the picture.

#include "chess/model/board.h"
#include "chess/window/chess_view.h"

namespace chess {

// Puts a piece on a field: the model first, then the field's picture.
void PutPiece(TBoard& board, Square square, Piece piece, ChessView& view);
// Empties a field: the model first, then the field's picture.
void EmptyField(TBoard& board, Square square, ChessView& view);
// Palette slot 1..16 shows an empty square of `squareColor` and takes no clicks: its piece
// has gone onto the board.
void EmptyPaletteSlot(int slot, Color squareColor, ChessView& view);

// Hides frames first..last.
void HideFrames(int first, int last, ChessView& view);

// Empties every field, shows every field picture empty and hides all 32 frames.
void ClearBoard(TBoard& board, ChessView& view);

// ClearBoard, then puts every piece of both lists that is on the board onto the model and the
// pictures: White 1..16, then Black 1..16, so that the piece drawn last wins a shared field.
void DrawPieces(TBoard& board, const TPieces& white, const TPieces& black, ChessView& view);

} // namespace chess
