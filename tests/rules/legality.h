// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// True chess legality, worked out on its own to check the move rules and the sample positions'
// tables against. A move is legal when the piece can make it and, once it is made on a copy of
// the board, no opposing piece attacks the mover's king. Attacks are found here from scratch
// (rays, knight jumps, pawn captures, king steps), never through the program's move rules.
// Castling and en passant are left out; a pawn on its last row stays a pawn.

#include <compare>
#include <string>
#include <vector>

#include "chess/model/board.h"

namespace legality {

using chess::Square;

// "e4".
std::string Name(Square square);

// Whether the piece on `from` attacks `to` (which may hold anything): along a free ray for the
// queen, rook and bishop, by a jump, a pawn's diagonal step forward, or a king's step.
bool Attacks(const chess::TBoard& board, Square from, Square to);

// Whether any piece of the other side attacks the king of `colour`.
bool InCheck(const chess::TBoard& board, chess::Color colour);

// A copy of the board with the piece on `from` moved to `to`, taking what stood there.
chess::TBoard AfterMove(const chess::TBoard& board, Square from, Square to);

// The fields the piece on `from` may legally move to, in board order (a1, b1, ... h8).
// Capturing the opposing king is no move and never listed.
std::vector<Square> LegalTargets(const chess::TBoard& board, Square from);

// Whether the side of `colour` has any legal move at all.
bool HasLegalMove(const chess::TBoard& board, chess::Color colour);

// Whether the legal move from `from` to `to` leaves the other side in check with no legal move.
bool Checkmates(const chess::TBoard& board, Square from, Square to);

} // namespace legality
