// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 60 x 60 field pictures that the program loads at run time: an empty light and dark
// square, and every piece of either colour on either square.

#include <QImage>
#include <QString>

#include <string_view>

namespace pictures {

// An empty square; dark chooses the walnut square, otherwise the maple one.
QImage EmptyField(bool dark);

// A piece on a square.
QImage PieceField(std::string_view piece, bool whitePiece, bool darkSquare);

// The file names of the field pictures: "empty_w.jpg" and "empty_b.jpg" for the empty light and
// dark square, the piece's name with the piece colour and the square colour otherwise
// ("knight_wb.jpg" is a white knight on a dark square).
QString FieldFileName(bool darkSquare);
QString FieldFileName(std::string_view piece, bool whitePiece, bool darkSquare);

} // namespace pictures
