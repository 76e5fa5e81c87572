// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The training state of the main window: every field the handlers work on, under its name.

#include <cstdint>
#include <optional>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"
#include "chess/model/types.h"

namespace chess {

// The game opening and the game position: any piece on the board can be selected and its
// moves judged.
constexpr bool PlaysOnTheBoard(TrainingMode mode) {
    return mode == TrainingMode::Begin || mode == TrainingMode::Position;
}

struct TrainingState {
    std::optional<Square> SelField; // the selected board field, or none
    std::int32_t PaletteIndex = 0;  // chosen palette slot 1..16; 0 = none
    std::int32_t SetupCount = 0;    // pieces placed in the set-up, 0..16
    TrainingMode Mode = TrainingMode::Moves;
    ClickStep ClickState = ClickStep::Piece;
    Color UserColor = White; // the colour the user plays; the menu marks show it
    bool HintCleared = true; // the hint box is empty; the next Hints press fills it
    TBoard Board;
    BySide<TPieces> Pieces; // each side's 16 pieces
    CheckTables Tables;     // the check tables of a loaded sample position

    TPieces& WhitePieces() { return Pieces[White]; }
    TPieces& BlackPieces() { return Pieces[Black]; }
    const TPieces& WhitePieces() const { return Pieces[White]; }
    const TPieces& BlackPieces() const { return Pieces[Black]; }
    // The user's own piece list.
    TPieces& UserPieces() { return Pieces[UserColor]; }
    const TPieces& UserPieces() const { return Pieces[UserColor]; }
};

} // namespace chess
