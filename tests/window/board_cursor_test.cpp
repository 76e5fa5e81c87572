// SPDX-License-Identifier: GPL-3.0-or-later
// The board cursor's way over the board and the palette, key by key.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "chess/model/notation.h"
#include "chess/window/board_cursor.h"
#include "support/test_notation.h"

using namespace chess;

namespace {

// "e4" names a field picture, "P9" palette slot 9, "-" no picture.
Picture Named(const std::string& name) {
    if (name == "-") return {};
    if (name[0] == 'P') return PalettePicture(std::stoi(name.substr(1)));
    const Square square = ParseField(name).value();
    return FieldPicture(square.Col, square.Row);
}

std::string NameOf(Picture picture) {
    if (picture.Kind == PictureKind::Palette) return "P" + std::to_string(picture.Number);
    if (picture.Kind == PictureKind::Field) return FieldName(SquareOf(picture.Number));
    return "-";
}

HiddenSlots Hidden(std::initializer_list<int> slots) {
    HiddenSlots hidden{};
    for (int slot : slots)
        hidden[slot] = true;
    return hidden;
}

constexpr auto L = CursorKey::Left, R = CursorKey::Right, U = CursorKey::Up, D = CursorKey::Down;

TEST(BoardCursor, MovesOverTheBoardAndThePalette) {
    const struct {
        const char* From;
        CursorKey Key;
        const char* To;
        const char* Why;
    } cases[] = {
        {"-", U, "a1", "the first key shows the cursor on a1"},
        {"-", L, "a1", "whichever key it is"},
        {"e4", U, "e5", "up is towards row 8"},
        {"e4", D, "e3", ""},
        {"e4", L, "d4", ""},
        {"e4", R, "f4", ""},
        {"a1", L, "a1", "stops at the left edge"},
        {"a1", D, "a1", "stops at the bottom edge"},
        {"h8", U, "h8", "stops at the top edge"},
        {"a8", L, "a8", ""},
        {"h8", R, "P1", "rows 5-8 lead into the pieces"},
        {"h5", R, "P1", ""},
        {"h4", R, "P9", "rows 1-4 lead into the pawns"},
        {"h1", R, "P9", ""},
        {"P1", R, "P2", "the palette in its column order"},
        {"P7", R, "P8", ""},
        {"P8", R, "P8", "stops at the palette's right edge"},
        {"P16", R, "P16", ""},
        {"P2", L, "P1", ""},
        {"P1", L, "h8", "back to the board from the pieces"},
        {"P9", L, "h1", "back to the board from the pawns"},
        {"P3", D, "P11", "down into the pawn below"},
        {"P11", U, "P3", "up into the piece above"},
        {"P3", U, "P3", "nothing above the pieces"},
        {"P11", D, "P11", "nothing below the pawns"},
        {"P16", U, "P8", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameOf(MoveCursor(Named(c.From), c.Key, Hidden({}))), c.To)
            << c.From << " " << static_cast<int>(c.Key) << " " << c.Why;
}

TEST(BoardCursor, SkipsHiddenPalettePictures) {
    const struct {
        const char* From;
        CursorKey Key;
        std::initializer_list<int> Hidden;
        const char* To;
    } cases[] = {
        {"h7", R, {1, 2}, "P3"},                   // enters at the first visible piece
        {"h2", R, {9}, "P10"},                     // and at the first visible pawn
        {"h7", R, {1, 2, 3, 4, 5, 6, 7, 8}, "h7"}, // no piece left: stays on the board
        {"P4", R, {5, 6}, "P7"},                   // jumps over hidden pictures
        {"P4", R, {5, 6, 7, 8}, "P4"},             // none to the right: stays
        {"P4", L, {3}, "P2"},
        {"P3", L, {1, 2}, "h8"}, // the first visible piece leads back to the board
        {"P12", L, {9, 10, 11}, "h1"},
        {"P3", D, {11}, "P3"}, // the pawn below is hidden: stays
        {"P11", U, {3}, "P11"},
        {"e4", R, {1, 9}, "f4"}, // the board itself knows nothing of the palette
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameOf(MoveCursor(Named(c.From), c.Key, Hidden(c.Hidden))), c.To)
            << c.From << " " << static_cast<int>(c.Key);
}

} // namespace
