// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_pictures.h"

#include "geometry.h"
#include "pieces.h"
#include "wood.h"

namespace pictures {

QImage EmptyField(bool dark) {
    // Plain wood texture of the field size, with the dark square wood or the light square wood.
    return WoodTexture(QSize(FieldSize, FieldSize), dark ? DarkSquareWood() : LightSquareWood());
}

QImage PieceField(std::string_view piece, bool whitePiece, bool darkSquare) {
    // Starts from the empty square of the same colour and draws the piece over the whole field.
    QImage image = EmptyField(darkSquare);
    QPainter painter(&image);
    DrawPiece(painter, QRectF(0, 0, FieldSize, FieldSize), piece, whitePiece);
    return image;
}

QString FieldFileName(bool darkSquare) {
    return darkSquare ? "empty_b.jpg" : "empty_w.jpg";
}

QString FieldFileName(std::string_view piece, bool whitePiece, bool darkSquare) {
    // The first letter is the piece colour and the second the square colour: a black pawn on a
    // light square is "pawn_bw.jpg".
    return QString::fromLatin1(piece.data(), qsizetype(piece.size())) + "_" +
           (whitePiece ? "w" : "b") + (darkSquare ? "b" : "w") + ".jpg";
}

} // namespace pictures
