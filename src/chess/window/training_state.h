#pragma once
// The training state of the main window: every field the handlers work on, under its name.

#include <cstdint>
#include <string>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"

namespace chess {

struct TrainingState {
    std::int32_t SelCol = 0; // selected board field; 0 = none
    std::int32_t SelRow = 0;
    std::int32_t PaletteIndex = 0; // chosen palette slot 1..16; 0 = none
    std::int32_t SetupCount = 0;   // pieces placed in the set-up
    std::string Mode;              // "setup", "moves", "castling", "begin", "position"
    std::string ClickState;        // "piece", "field"; castling adds "king", "rook", "done"
    char UserColor = 'w';
    bool HintCleared = true; // the hint box is empty; the next Hints press fills it
    TBoard Board;
    TPieces WhitePieces;
    TPieces BlackPieces;
    TCheckPos WhiteCheck, BlackCheck;
    TCheck2Pos WhiteCheck2, BlackCheck2;
    TCheckmatePos WhiteCheckmate, BlackCheckmate;

    // Empties the six check tables, as every mode command but "Game position" does.
    void EmptyCheckTables();
};

} // namespace chess
