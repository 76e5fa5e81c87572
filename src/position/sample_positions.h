// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six built-in sample positions and the selection step that cuts a chosen position's
// texts into piece codes and table entries.

#include <string_view>

#include "chess/model/load_position.h"

namespace position {

using chess::OneBasedArray;

// Position texts: 32 piece codes of 3 characters, White's 16 then Black's 16.
extern const OneBasedArray<std::string_view, 6> SamplePieces;
// King-field, pinned-move and checkmate entries, 6 characters each, no separators.
extern const OneBasedArray<std::string_view, 6> SampleCheck;
extern const OneBasedArray<std::string_view, 6> SampleCheck2;
extern const OneBasedArray<std::string_view, 6> SampleCheckmate;

// Position numbers in the order of the chooser's radio buttons.
enum PositionNumber : int {
    OpeningI = 1,
    OpeningII = 2,
    EndgameI = 3,
    EndgameII = 4,
    MiddleGameI = 5,
    MiddleGameII = 6,
};

// What the chooser hands over: the chosen position cut into codes and entries.
using chess::PositionFields;

// Cuts the texts of position `number` (1..6): piece code k is characters 3k-2..3k, table
// entry k is characters 6k-5..6k where the text is at least 6k long, otherwise empty.
PositionFields SelectPosition(int number);

// The same cutting for arbitrary texts; a text shorter than its format gives short or empty
// pieces and never a read past its end.
PositionFields CutPositionTexts(std::string_view pieces, std::string_view check,
                                std::string_view check2, std::string_view checkmate);

} // namespace position
