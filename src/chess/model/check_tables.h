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

// The six tables of one loaded sample position, three for each side. They travel together:
// the rules read the tables of the side that moves.
struct CheckTables {
    BySide<TCheckPos> Check;         // the king fields of each side
    BySide<TCheck2Pos> Check2;       // the pinned moves of each side
    BySide<TCheckmatePos> Checkmate; // the checkmate moves of each side

    // The king fields, pinned moves and checkmate moves of the side of `colour`.
    const TCheckPos& KingFields(Color colour) const { return Check[colour]; }
    const TCheck2Pos& PinnedMoves(Color colour) const { return Check2[colour]; }
    const TCheckmatePos& Checkmates(Color colour) const { return Checkmate[colour]; }

    TCheckPos& WhiteCheck() { return Check[White]; }
    TCheckPos& BlackCheck() { return Check[Black]; }
    TCheck2Pos& WhiteCheck2() { return Check2[White]; }
    TCheck2Pos& BlackCheck2() { return Check2[Black]; }
    TCheckmatePos& WhiteCheckmate() { return Checkmate[White]; }
    TCheckmatePos& BlackCheckmate() { return Checkmate[Black]; }
    const TCheckPos& WhiteCheck() const { return Check[White]; }
    const TCheckPos& BlackCheck() const { return Check[Black]; }
    const TCheck2Pos& WhiteCheck2() const { return Check2[White]; }
    const TCheck2Pos& BlackCheck2() const { return Check2[Black]; }
    const TCheckmatePos& WhiteCheckmate() const { return Checkmate[White]; }
    const TCheckmatePos& BlackCheckmate() const { return Checkmate[Black]; }

    void EmptyAll() {
        for (Color side : {White, Black}) {
            EmptyTable(Check[side]);
            EmptyTable(Check2[side]);
            EmptyTable(Checkmate[side]);
        }
    }

    bool operator==(const CheckTables&) const = default;
};

} // namespace chess
