// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the pieces as the window shows them, in the user's language: a palette
// picture's tool tip ("rook") and a piece with its colour ("white rook") in what a screen reader
// says. The core names pieces by their English words; these are translated as whole phrases,
// since the colour's form depends on the piece in German, French and Spanish.

#include <QString>
#include <string_view>

namespace chess::qt {

// "rook" for the piece named "rook"; an unknown name is shown as it is.
QString PieceText(std::string_view piece);

// "white rook" for colour 'w' and the piece named "rook".
QString PieceText(char colour, std::string_view piece);

} // namespace chess::qt
