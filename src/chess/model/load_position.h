// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a chosen sample position, in text form, into piece squares and check tables.

#include <string>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"

namespace chess {

// The 32 piece codes of a position (3 characters each): White's 16, then Black's 16.
using TPosPieces = OneBasedArray<std::string, 2 * PiecesPerSide>;
// Up to 8 table entries of one kind (6 characters each); empty where there are fewer.
using TPosCheck = OneBasedArray<std::string, 8>;

// A chosen position in text form, as the chooser hands it over: its piece codes and its
// king-field, pinned-move and checkmate entries.
struct PositionFields {
    TPosPieces PosPieces;
    TPosCheck PosCheck;
    TPosCheck PosCheck2;
    TPosCheck PosCheckmate;

    bool operator==(const PositionFields&) const = default;
};

// Sets Col and Row of all 32 pieces (0, 0 where a code does not decode) and writes the six
// tables whole. Piece kinds and the board are not touched. A code or entry that is cut short
// decodes its missing characters like any other undecodable character.
void LoadPosition(const PositionFields& chosen, TPieces& whitePieces, TPieces& blackPieces,
                  CheckTables& tables);

} // namespace chess
