// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/board_cursor.h"

namespace chess {

namespace {

constexpr int PaletteColumns = FirstPawnSlot - 1; // 8 pictures in each palette row

// The slot in the palette row that starts with `rowStart` (1 or 9) at column 1..8.
constexpr int SlotAt(int rowStart, int column) {
    return rowStart + column - 1;
}

// The first visible slot of the row from `column` on, stepping by `step` (+1 or -1); 0 when
// none is left in the row.
int NextVisible(const HiddenSlots& hidden, int rowStart, int column, int step) {
    for (; column >= 1 && column <= PaletteColumns; column += step)
        if (!hidden[SlotAt(rowStart, column)]) return SlotAt(rowStart, column);
    return 0;
}

// The board's column and the key that lead into the palette, where it stands.
struct PaletteSide {
    int EdgeColumn;
    CursorKey Into;
};

constexpr PaletteSide SideOf(layout::Direction direction) {
    return direction == layout::Direction::RightToLeft ? PaletteSide{1, CursorKey::Left}
                                                       : PaletteSide{BoardSize, CursorKey::Right};
}

// The key as the palette, numbered from the board outwards, takes it: the arrows swap where
// the palette is mirrored.
constexpr CursorKey InPalette(CursorKey key, layout::Direction direction) {
    if (direction == layout::Direction::LeftToRight) return key;
    if (key == CursorKey::Left) return CursorKey::Right;
    if (key == CursorKey::Right) return CursorKey::Left;
    return key;
}

Picture FromField(Square field, CursorKey key, const HiddenSlots& hidden, PaletteSide side) {
    if (key == side.Into && field.Col == side.EdgeColumn) {
        const int rowStart = field.Row > BoardSize / 2 ? 1 : FirstPawnSlot;
        const int slot = NextVisible(hidden, rowStart, 1, +1);
        return slot ? PalettePicture(slot) : FieldPicture(field.Col, field.Row);
    }
    Square to = field;
    switch (key) {
    case CursorKey::Left:
        to.Col -= 1;
        break;
    case CursorKey::Right:
        to.Col += 1;
        break;
    case CursorKey::Up:
        to.Row += 1;
        break;
    case CursorKey::Down:
        to.Row -= 1;
        break;
    }
    if (!OnBoard(to.Col, to.Row)) to = field;
    return FieldPicture(to.Col, to.Row);
}

// `key` as the palette takes it (InPalette): Left leads towards the board.
Picture FromPalette(int slot, CursorKey key, const HiddenSlots& hidden, PaletteSide side) {
    const bool topRow = slot < FirstPawnSlot;
    const int rowStart = topRow ? 1 : FirstPawnSlot;
    const int column = slot - rowStart + 1;
    int to = 0;
    switch (key) {
    case CursorKey::Left:
        to = NextVisible(hidden, rowStart, column - 1, -1);
        if (to == 0) return FieldPicture(side.EdgeColumn, topRow ? BoardSize : 1);
        break;
    case CursorKey::Right:
        to = NextVisible(hidden, rowStart, column + 1, +1);
        break;
    case CursorKey::Up:
    case CursorKey::Down: {
        const bool intoOtherRow = (key == CursorKey::Up) != topRow;
        const int other = SlotAt(topRow ? FirstPawnSlot : 1, column);
        if (intoOtherRow && !hidden[other]) to = other;
        break;
    }
    }
    return PalettePicture(to ? to : slot);
}

} // namespace

Picture MoveCursor(Picture from, CursorKey key, const HiddenSlots& hidden,
                   layout::Direction direction) {
    const PaletteSide side = SideOf(direction);
    switch (from.Kind) {
    case PictureKind::Field:
        return FromField(SquareOf(from.Number), key, hidden, side);
    case PictureKind::Palette:
        return FromPalette(from.Number, InPalette(key, direction), hidden, side);
    case PictureKind::None:
        break;
    }
    return CursorStart;
}

} // namespace chess
