// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board model: fields, the board, pieces and piece lists, and move lists.

#include <cstdint>
#include <string>
#include <vector>

#include "chess/model/one_based_array.h"
#include "chess/model/picture.h"
#include "chess/model/types.h"

namespace chess {

// One field of the board.
struct TField {
    char Color = 'b';      // colour of the square: 'w' light, 'b' dark
    std::string Piece;     // name of the piece on it; empty when the field is empty
    char PieceColor = 'w'; // colour of that piece; of no account while Piece is empty
    Picture Image;         // the field picture that shows this field

    bool operator==(const TField&) const = default;
};

// The 64 fields, indexed (column, row), both 1..8: Board(5, 4) is e4.
class TBoard {
  public:
    TField& operator()(int col, int row) { return fields_[Offset(col, row)]; }
    const TField& operator()(int col, int row) const { return fields_[Offset(col, row)]; }

    static constexpr bool OnBoard(int col, int row) { return chess::OnBoard(col, row); }
    bool operator==(const TBoard&) const = default;

  private:
    static std::size_t Offset(int col, int row) {
        if (!OnBoard(col, row))
            throw std::out_of_range("field (" + std::to_string(col) + ", " + std::to_string(row) +
                                    ") is off the board");
        return static_cast<std::size_t>(FieldNumber(col, row) - 1);
    }
    std::array<TField, FieldCount> fields_{};
};

// One piece of a side; Col or Row outside 1..8 (0 by convention) means off the board.
struct TPiece {
    std::string Name;
    std::int32_t Col = 0;
    std::int32_t Row = 0;

    bool operator==(const TPiece&) const = default;
};

// A side's 16 pieces in the fixed order of PaletteNames.
using TPieces = OneBasedArray<TPiece, PiecesPerSide>;

// One target field of a piece. A move forbidden by a check table has Col and Row negated.
struct TMove {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    bool Capture = false;
    bool Castling = false;
    bool AttacksKing = false;

    bool operator==(const TMove&) const = default;
};

// Targets in the order the rules find them; indexed from 0.
using TMoves = std::vector<TMove>;

} // namespace chess
