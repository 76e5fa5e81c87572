// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outlines of the six pieces in the Staunton pattern of every club set, drawn in a frame
// of 100 x 100 units: x runs from left to right, y from top to bottom, and every piece stands
// on the base line y = BaseLine, centred on x = 50.

#include <QPainterPath>

#include <string_view>
#include <vector>

namespace pictures {

inline constexpr double FrameUnits = 100;
inline constexpr double BaseLine = 91;

// A piece as it is painted: its parts back to front, each filled with the body colour and
// outlined, so that a later part draws its edge over an earlier one (a collar over the body);
// then the carved lines (the bishop's slit, the knight's mane) and the dots (the knight's eye)
// in the outline colour.
struct PieceShape {
    std::vector<QPainterPath> Parts;
    QPainterPath Lines;
    QPainterPath Dots;
};

// The shape of the piece named "king", "queen", "rook", "knight", "bishop" or "pawn".
PieceShape StauntonShape(std::string_view piece);

} // namespace pictures
