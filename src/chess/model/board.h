// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board model: fields, the board, pieces and piece lists, and move lists.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chess/model/one_based_array.h"
#include "chess/model/types.h"

namespace chess {

// One field of the board. Its square colour and its picture follow from its place on the
// board (FieldColor, FieldPicture) and are not stored.
struct TField {
    std::optional<chess::Piece> Piece; // the piece standing on it, or none

    bool operator==(const TField&) const = default;
};

// The 64 fields, indexed (column, row), both 1..8: Board(5, 4) is e4.
class TBoard {
  public:
    TField& operator()(int col, int row) { return fields_[Offset(col, row)]; }
    const TField& operator()(int col, int row) const { return fields_[Offset(col, row)]; }
    TField& operator[](Square square) { return (*this)(square.Col, square.Row); }
    const TField& operator[](Square square) const { return (*this)(square.Col, square.Row); }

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

// One piece of a side; Col or Row outside 1..8 (0 by convention) means off the board. Its
// colour is the list it belongs to.
struct TPiece {
    PieceKind Kind = PieceKind::Pawn;
    std::int32_t Col = 0;
    std::int32_t Row = 0;

    bool operator==(const TPiece&) const = default;
};

// A side's 16 pieces in the fixed order of KindOfSlot.
using TPieces = OneBasedArray<TPiece, PiecesPerSide>;

// Takes every piece of a side off the board; their kinds stay.
inline void TakeOffBoard(TPieces& pieces) {
    for (TPiece& piece : pieces)
        piece.Col = piece.Row = 0;
}

// One target field of a piece: the field, what the piece finds there, and whether a table of
// the sample position forbids the move (the entry is listed all the same).
struct TMove {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    MoveKind Kind = MoveKind::Quiet;
    bool Forbidden = false;

    Square Field() const { return {Col, Row}; }
    bool operator==(const TMove&) const = default;
};

// Targets in the order the rules find them; indexed from 0.
using TMoves = std::vector<TMove>;

} // namespace chess
