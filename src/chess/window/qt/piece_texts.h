// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the pieces as the window shows them, in the user's language: a palette
// picture's tool tip ("rook") and a piece with its colour ("white rook") in what a screen reader
// says. A piece with its colour is translated as a whole phrase, since the colour's form
// depends on the piece in German, French and Spanish.

#include <QString>

#include "chess/model/types.h"

namespace chess::qt {

// "rook" for a rook.
QString PieceText(PieceKind kind);

// "white rook" for a white rook.
QString PieceText(Color colour, PieceKind kind);

} // namespace chess::qt
