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

Picture FromField(Square field, CursorKey key, const HiddenSlots& hidden) {
    Square to = field;
    switch (key) {
    case CursorKey::Left:
        to.Col -= 1;
        break;
    case CursorKey::Right:
        if (field.Col == BoardSize) {
            const int rowStart = field.Row > BoardSize / 2 ? 1 : FirstPawnSlot;
            const int slot = NextVisible(hidden, rowStart, 1, +1);
            return slot ? PalettePicture(slot) : FieldPicture(field.Col, field.Row);
        }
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

Picture FromPalette(int slot, CursorKey key, const HiddenSlots& hidden) {
    const bool topRow = slot < FirstPawnSlot;
    const int rowStart = topRow ? 1 : FirstPawnSlot;
    const int column = slot - rowStart + 1;
    int to = 0;
    switch (key) {
    case CursorKey::Left:
        to = NextVisible(hidden, rowStart, column - 1, -1);
        if (to == 0) return FieldPicture(BoardSize, topRow ? BoardSize : 1);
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

Picture MoveCursor(Picture from, CursorKey key, const HiddenSlots& hidden) {
    switch (from.Kind) {
    case PictureKind::Field:
        return FromField(SquareOf(from.Number), key, hidden);
    case PictureKind::Palette:
        return FromPalette(from.Number, key, hidden);
    case PictureKind::None:
        break;
    }
    return CursorStart;
}

} // namespace chess
