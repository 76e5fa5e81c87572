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

TEST_F(FieldClickEntry, AnUnknownModeIgnoresEveryClick) {
    for (const char* mode : {"", "Setup", "moves ", "done"}) {
        SCOPED_TRACE(mode);
        Start(&Training::mChessSetupClick);
        training.imPiecesClick(2);
        state.Mode = mode;
        view.ClearLog();
        const TBoard before = state.Board;
        for (const char* field : {"d1", "e4", "e1"})
            Click(field);
        EXPECT_TRUE(view.Log.empty());
        EXPECT_EQ(state.Board, before);
        EXPECT_EQ(state.ClickState, "field");
        EXPECT_EQ(state.SetupCount, 0);
    }
}

} // namespace
} // namespace testing_support
