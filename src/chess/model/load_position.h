#pragma once
// Turning a chosen sample position, in text form, into piece squares and check tables.

#include <string>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"

namespace chess {

// The 32 piece codes of a position (3 characters each): White's 16, then Black's 16.
using TPosPieces = OneBasedArray<std::string, 32>;
// Up to 8 table entries of one kind (6 characters each); empty where there are fewer.
using TPosCheck = OneBasedArray<std::string, 8>;

// Sets Col and Row of all 32 pieces (0, 0 where a code does not decode) and writes the six
// tables whole. Piece names and the board are not touched. A code or entry that is cut short
// decodes its missing characters like any other undecodable character.
void LoadPosition(const TPosPieces& posPieces, const TPosCheck& posCheck,
                  const TPosCheck& posCheck2, const TPosCheck& posCheckmate, TPieces& whitePieces,
                  TPieces& blackPieces, TCheckPos& whiteCheck, TCheckPos& blackCheck,
                  TCheck2Pos& whiteCheck2, TCheck2Pos& blackCheck2, TCheckmatePos& whiteCheckmate,
                  TCheckmatePos& blackCheckmate);

} // namespace chess
