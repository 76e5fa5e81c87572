// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 60 x 60 field pictures that the program loads at run time: an empty light and dark
// square, and every piece of either colour on either square.

#include <QImage>

#include <string_view>

namespace pictures {

// An empty square; dark chooses the walnut square, otherwise the maple one.
QImage EmptyField(bool dark);

// A piece on a square.
QImage PieceField(std::string_view piece, bool whitePiece, bool darkSquare);

} // namespace pictures
