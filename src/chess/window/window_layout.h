// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the three windows stand on the screen and where their components stand in them, in
// pixels: one entry per window or component, named by its object name; the board's, the
// fields' and the palette's pictures stand where board_geometry.h says. The windows and the
// tests read this table.

#include <array>
#include <cstddef>
#include <string_view>

#include "chess/model/one_based_array.h"
#include "chess/model/types.h"
#include "chess/window/board_geometry.h"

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
inline constexpr Box BoardPicture{"imBoard", geometry::BoardLeft, geometry::BoardTop,
                                  geometry::BoardPictureSize, geometry::BoardPictureSize};

// The field pictures imField1..imField64, where board_geometry.h puts them.
inline constexpr auto FieldNames = [] {
    std::array<std::array<char, 10>, FieldCount> names{};
    for (int n = 1; n <= FieldCount; ++n) {
        std::array<char, 10>& name = names[static_cast<std::size_t>(n - 1)];
        const std::string_view prefix = "imField";
        std::size_t at = prefix.copy(name.data(), prefix.size());
        if (n >= 10) name[at++] = static_cast<char>('0' + n / 10);
        name[at] = static_cast<char>('0' + n % 10);
    }
    return names;
}();
constexpr Box FieldPicture(int number) {
    const Square square = SquareOf(number);
    const geometry::Point at = geometry::FieldPosition(square.Col, square.Row);
    return {FieldNames.at(static_cast<std::size_t>(number - 1)).data(), at.X, at.Y,
            geometry::PictureSize, geometry::PictureSize};
}

// The palette pictures by slot.
inline constexpr OneBasedArray<const char*, PiecesPerSide> PaletteNames{
    {"imPiecesKing", "imPiecesQueen", "imPiecesRook1", "imPiecesRook2", "imPiecesKnight1",
     "imPiecesKnight2", "imPiecesBishop1", "imPiecesBishop2", "imPiecesPion1", "imPiecesPion2",
     "imPiecesPion3", "imPiecesPion4", "imPiecesPion5", "imPiecesPion6", "imPiecesPion7",
     "imPiecesPion8"}};
constexpr Box PalettePicture(int slot) {
    const geometry::Point at = geometry::PalettePosition(slot);
    return {PaletteNames[slot], at.X, at.Y, geometry::PictureSize, geometry::PictureSize};
}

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
