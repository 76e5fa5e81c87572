// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of a sample position that the rules look up instead of computing them:
// king fields, pinned moves and checkmate moves. An entry without a Piece is absent.

#include <cstdint>
#include <optional>

#include "chess/model/one_based_array.h"
#include "chess/model/types.h"

namespace chess {

// A field that the king must not enter, with the piece that attacks it.
struct TCkPos {
    std::int32_t FieldCol = 0;
    std::int32_t FieldRow = 0;
    std::optional<PieceKind> Piece; // the attacker
    std::int32_t PieceCol = 0;
    std::int32_t PieceRow = 0;

    bool InUse() const { return Piece.has_value(); }
    bool operator==(const TCkPos&) const = default;
};

// A move of a piece that would expose its own king.
struct TCk2Pos {
    std::optional<PieceKind> Piece;
    std::int32_t FromCol = 0;
    std::int32_t FromRow = 0;
    std::int32_t ToCol = 0;
    std::int32_t ToRow = 0;

    bool InUse() const { return Piece.has_value(); }
    bool operator==(const TCk2Pos&) const = default;
};

// A move that checkmates the opposing king; the same members as TCk2Pos.
using TCkmatePos = TCk2Pos;

using TCheckPos = OneBasedArray<TCkPos, 8>;
using TCheck2Pos = OneBasedArray<TCk2Pos, 8>;
using TCheckmatePos = OneBasedArray<TCkmatePos, 8>;

// Empties every entry of a table (its Piece goes; the numbers stay).
template <typename Table> void EmptyTable(Table& table) {
    for (auto& entry : table)
        entry.Piece.reset();
}

// The six tables of one loaded sample position. They travel together: the rules read the
// tables of the side that moves.
struct CheckTables {
    TCheckPos WhiteCheck, BlackCheck;
    TCheck2Pos WhiteCheck2, BlackCheck2;
    TCheckmatePos WhiteCheckmate, BlackCheckmate;

    // The king fields, pinned moves and checkmate moves of the side of `colour`.
    const TCheckPos& KingFields(Color colour) const {
        return colour == White ? WhiteCheck : BlackCheck;
    }
    const TCheck2Pos& PinnedMoves(Color colour) const {
        return colour == White ? WhiteCheck2 : BlackCheck2;
    }
    const TCheckmatePos& Checkmates(Color colour) const {
        return colour == White ? WhiteCheckmate : BlackCheckmate;
    }

    // Empties every entry of all six tables.
    void EmptyAll() {
        EmptyTable(WhiteCheck);
        EmptyTable(BlackCheck);
        EmptyTable(WhiteCheck2);
        EmptyTable(BlackCheck2);
        EmptyTable(WhiteCheckmate);
        EmptyTable(BlackCheckmate);
    }

    bool operator==(const CheckTables&) const = default;
};

} // namespace chess
