// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The training state of the main window: every field the handlers work on, under its name.

#include <cstdint>
#include <string>
#include <string_view>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"
#include "chess/model/types.h"

namespace chess {

// The game opening ("begin") and the game position ("position"): any piece on the board can
// be selected and its moves judged.
inline bool PlaysOnTheBoard(std::string_view mode) {
    return mode == "begin" || mode == "position";
}

struct TrainingState {
    std::int32_t SelCol = 0; // selected board field; 0 = none
    std::int32_t SelRow = 0;
    std::int32_t PaletteIndex = 0; // chosen palette slot 1..16; 0 = none
    std::int32_t SetupCount = 0;   // pieces placed in the set-up
    std::string Mode;              // "setup", "moves", "castling", "begin", "position"
    std::string ClickState;        // "piece", "field"; castling adds "king", "rook", "done"
    char UserColor = White;        // the colour the user plays; the menu marks show it
    bool HintCleared = true;       // the hint box is empty; the next Hints press fills it
    TBoard Board;
    TPieces WhitePieces;
    TPieces BlackPieces;
    CheckTables Tables; // WhiteCheck .. BlackCheckmate of a loaded sample position

    // The selected field as a square.
    Square Selected() const { return {SelCol, SelRow}; }
    // The user's own piece list.
    TPieces& UserPieces() { return IsWhite(UserColor) ? WhitePieces : BlackPieces; }
    const TPieces& UserPieces() const { return IsWhite(UserColor) ? WhitePieces : BlackPieces; }
};

} // namespace chess
