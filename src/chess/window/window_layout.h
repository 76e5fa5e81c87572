// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the three windows stand on the screen and where their components stand in them, in
// pixels: one entry per window or component, named by its object name. The pictures of the
// board and the palette are in board_geometry.h. The windows and the tests read this table.

#include "chess/model/one_based_array.h"

namespace chess::layout {

// A window's place on the screen and size, or a component's place and size in its window.
// A width of 0 means as wide as the component's caption needs.
struct Box {
    const char* Name;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// The main window: its place, the size of its client area, and the components in it. The
// captions are as wide as given here, or wider where the font needs more room.
inline constexpr Box MainWindow{"fChess", 4, 18, 1260, 629};
inline constexpr Box PiecesCaption{"Label1", 650, 224, 58, 25};
inline constexpr Box Title{"stTitle", 650, 20, 289, 36};
inline constexpr Box Instructions{"edInstructions", 650, 56, 596, 33};
inline constexpr Box Instructions2{"edInstructions2", 650, 100, 596, 104};
inline constexpr Box HintsCaption{"laHints", 650, 408, 218, 25};
inline constexpr Box Hint{"edHint", 650, 444, 596, 128};
inline constexpr Box PawnsButton{"btPawns", 1152, 352, 94, 31};
inline constexpr Box HintButton{"btHint", 1040, 589, 94, 31};
inline constexpr Box ShowButton{"btShow", 1152, 589, 94, 31};

// The position chooser: its caption, its radio buttons by position number (three columns of
// two: openings, endgames, middle games) and its button.
inline constexpr Box Chooser{"fPosition", 234, 143, 536, 173};
inline constexpr Box ChooserCaption{"Label1", 10, 10};
inline constexpr OneBasedArray<Box, 6> PositionRadios{{{
    {"rbPosOp1", 10, 48, 0, 27},
    {"rbPosOp2", 10, 88, 0, 27},
    {"rbPosEnd1", 194, 48, 0, 27},
    {"rbPosEnd2", 194, 88, 0, 27},
    {"rbPosMid1", 384, 48, 0, 27},
    {"rbPosMid2", 384, 88, 0, 27},
}}};
inline constexpr Box SelectButton{"btSelect", 429, 136, 94, 31};

// The help window: its title (wider where a title needs it, up to HelpMargin from the right
// edge), the text box and the button.
inline constexpr Box HelpWindow{"fHelp", 402, 191, 1032, 529};
inline constexpr Box HelpTitle{"stTitle", 16, 16, 297, 32};
inline constexpr Box HelpText{"Memo1", 8, 56, 1016, 424};
inline constexpr Box CloseButton{"btClose", 930, 493, 94, 31};
inline constexpr int HelpMargin = 8;

} // namespace chess::layout
