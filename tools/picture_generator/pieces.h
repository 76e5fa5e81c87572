// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six chess pieces painted from their Staunton outlines: white pieces light with a dark
// outline, black pieces dark with a light outline.

#include <QPainter>
#include <QRectF>

#include <array>
#include <string_view>

namespace pictures {

// The piece names in the order of the file names' loops.
inline constexpr std::array<std::string_view, 6> PieceNames{"king",   "queen",  "rook",
                                                            "knight", "bishop", "pawn"};

// Draws the piece into the square cell, standing on a common base line. white chooses the piece
// colour.
void DrawPiece(QPainter& painter, const QRectF& cell, std::string_view piece, bool white);

} // namespace pictures
