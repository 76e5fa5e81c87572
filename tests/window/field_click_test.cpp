// SPDX-License-Identifier: GPL-3.0-or-later
// The common entry of the field clicks: field numbers and the choice by mode.

#include <vector>

#include "chess/window/field_click.h"
#include "support/training_fixture.h"

namespace testing_support {
namespace {

using FieldClickEntry = ClickTest;

TEST_F(FieldClickEntry, EachFieldPictureClicksItsOwnField) {
    struct Case {
        int Number;
        const char* Field;
    };
    const Case cases[] = {{1, "a1"}, {8, "h1"}, {9, "a2"}, {20, "d3"}, {57, "a8"}, {64, "h8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        Start(&Training::mChessPiecesClick);
        training.imPiecesClick(2);
        training.imFieldClick(c.Number);
        EXPECT_EQ(PieceOn(c.Field), "queen w");
        ExpectSelected(c.Field);
    }
}

} // namespace
} // namespace testing_support
