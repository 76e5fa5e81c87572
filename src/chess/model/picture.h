// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A handle to one of the window's pictures: field picture imField1..imField64 or palette
// picture 1..16. The core passes it on to the window; it never draws anything itself.

#include <cstdint>

#include "chess/model/types.h"

namespace chess {

enum class PictureKind : std::uint8_t { None, Field, Palette };

struct Picture {
    PictureKind Kind = PictureKind::None;
    int Number = 0; // field number 1..64 or palette slot 1..16

    bool operator==(const Picture&) const = default;
};

// The field picture of (col, row): imField<FieldNumber(col, row)>.
constexpr Picture FieldPicture(int col, int row) {
    return {PictureKind::Field, FieldNumber(col, row)};
}
constexpr Picture PalettePicture(int slot) {
    return {PictureKind::Palette, slot};
}

} // namespace chess
