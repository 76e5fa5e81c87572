// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names that only the tests read or write: a field's name parsed back into its square, a
// colour's word, and the picture file that shows a field as the model holds it.

#include <optional>
#include <string_view>

#include "chess/model/board.h"
#include "chess/model/types.h"
#include "chess/window/picture_files.h"

namespace chess {

// The square of a name like "e4", or nothing when the name is no field of the board.
constexpr std::optional<Square> ParseField(std::string_view name) {
    if (name.size() != 2) return std::nullopt;
    const Square square{name[0] - 'a' + 1, name[1] - '0'};
    if (!OnBoard(square.Col, square.Row)) return std::nullopt;
    return square;
}

// "white" or "black".
constexpr std::string_view ColorName(Color colour) {
    return colour == White ? "white" : "black";
}

// The picture file that shows a field on `square` as it stands in the model.
inline PictureFile FieldFile(const TField& field, Square square) {
    return field.Piece ? PieceFile(*field.Piece, FieldColor(square))
                       : EmptyFieldFile(FieldColor(square));
}

} // namespace chess
