// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the piece movements.

#include <optional>
#include <vector>

#include "chess/window/picture_files.h"
#include "support/test_notation.h"
#include "support/training_fixture.h"

namespace testing_support {
namespace {

// The colour command runs before the movements command, so clearing the log after the movements
// command also drops the colour command's lines.
class MovesClick : public ClickTest {
  protected:
    void StartMoves(Color colour) {
        PlayAs(colour);
        Start(&Training::mChessPiecesClick);
    }
};

// Slot 0 means the palette is never clicked; Shown is the one message expected, or none; Placed
// says whether the piece ends on the target.
struct PlacementCase {
    const char* Title;
    Color User;
    bool ErrorsOff;
    bool InfoOff;
    int Slot; // 0 = no palette piece chosen
    const char* Target;
    std::optional<Message> Shown;
    bool Placed;
};

// Refusals are error messages captioned "Invalid position".
Message Refused(const char* text) {
    return {"Invalid position", text, MessageKind::Error};
}
// Promotion notices are information messages captioned "Promotion".
Message Promoted(const char* text) {
    return {"Promotion", text, MessageKind::Information};
}

const char* const WhiteRow1 = "A white pawn can never be at row 1!";
const char* const BlackRow8 = "A black pawn can never be at row 8!";
const char* const WhiteRow8 = "A white pawn arrived at row 8 will be promoted!";
const char* const BlackRow1 = "A black pawn arrived at row 1 will be promoted!";

// The "piece" lines of the state table, with each switch on and off. Pawn rows are refused
// whatever the error switch says.
const PlacementCase PlacementCases[] = {
    {"no palette piece chosen", White, false, false, 0, "e4", {}, false},
    {"white king anywhere", White, false, false, 1, "e4", {}, true},
    {"white pawn on row 1", White, false, false, 9, "d1", Refused(WhiteRow1), false},
    {"white pawn on row 1, errors off", White, true, false, 9, "d1", {}, false},
    {"white pawn on row 1, info off", White, false, true, 9, "d1", Refused(WhiteRow1), false},
    {"white pawn on row 8", White, false, false, 16, "d8", Promoted(WhiteRow8), true},
    {"white pawn on row 8, info off", White, false, true, 16, "d8", {}, true},
    {"white pawn on row 8, errors off", White, true, false, 16, "d8", Promoted(WhiteRow8), true},
    {"white queen on row 8", White, false, false, 2, "d8", {}, true},
    {"white knight on row 1", White, false, false, 5, "b1", {}, true},
    {"black pawn on row 8", Black, false, false, 9, "a8", Refused(BlackRow8), false},
    {"black pawn on row 8, errors off", Black, true, false, 9, "a8", {}, false},
    {"black pawn on row 1", Black, false, false, 12, "h1", Promoted(BlackRow1), true},
    {"black pawn on row 1, info off", Black, false, true, 12, "h1", {}, true},
    {"black pawn on row 2", Black, false, false, 12, "h2", {}, true},
};

// The errors switch only silences the refusal; a pawn on its forbidden row is still not placed.
// The info switch only silences the promotion notice; the pawn is still placed.
TEST_F(MovesClick, PlacesThePalettePieceByTheStateTable) {
    for (const PlacementCase& c : PlacementCases) {
        SCOPED_TRACE(c.Title);
        StartMoves(c.User);
        Switches(c.ErrorsOff, c.InfoOff);
        if (c.Slot != 0) training.imPiecesClick(c.Slot);
        view.ClearLog();
        Click(c.Target);
        const std::vector<Message> shown =
            c.Shown ? std::vector<Message>{*c.Shown} : std::vector<Message>{};
        EXPECT_EQ(view.Messages, shown);
        if (c.Placed) {
            // The placed piece is the kind of the chosen slot in the user's colour, and the field
            // picture is the one FieldFile picks for that piece and field.
            EXPECT_EQ(Field(c.Target).Piece, (Piece{KindOfSlot(c.Slot), c.User}));
            EXPECT_EQ(view.FieldPictures[Number(c.Target)],
                      FieldFile(Field(c.Target), At(c.Target)).Path);
            EXPECT_EQ(state.ClickState, ClickStep::Field);
            ExpectSelected(c.Target);
        } else {
            EXPECT_EQ(PieceOn(c.Target), "");
            // A refused placement loads no picture at all and leaves the click step at Piece with
            // nothing selected.
            EXPECT_EQ(view.LogLines("LoadPicture"), std::vector<std::string>{});
            EXPECT_EQ(state.ClickState, ClickStep::Piece);
            ExpectNothingSelected();
        }
    }
}

// The exact log fixes the order: the field picture loads first and the promotion notice follows.
TEST_F(MovesClick, TheAnnouncementFollowsThePicture) {
    StartMoves(White);
    training.imPiecesClick(9);
    view.ClearLog();
    Click("c8");
    EXPECT_EQ(view.Log, (std::vector<std::string>{PictureLine("c8", "./res/pawn_ww.jpg"),
                                                  InfoLine("Promotion", WhiteRow8)}));
}

// Place puts the queen (slot 2) on d4; d7 and a1 are reached in a straight line and along a
// diagonal, e6 is not.
TEST_F(MovesClick, TargetsAreTriedWithoutMovingThePiece) {
    StartMoves(White);
    Place(2, "d4");
    const TBoard before = state.Board;
    struct Target {
        const char* Field;
        chess::Verdict Verdict;
    };
    for (const Target& t : {Target{"d7", Verdict::ValidMove}, Target{"e6", Verdict::InvalidMove},
                            Target{"a1", Verdict::ValidMove}}) {
        SCOPED_TRACE(t.Field);
        Click(t.Field);
        ExpectVerdict(t.Field, t.Verdict);
        EXPECT_EQ(state.ClickState, ClickStep::Field);
        ExpectSelected("d4");
    }
    // Judged targets move nothing: the board is unchanged and the only picture loaded is the
    // placement's.
    EXPECT_EQ(state.Board, before);
    EXPECT_EQ(view.LogLines("LoadPicture").size(), 1u); // only the placement
}

// Clicking the selected placed piece removes it, hides frames 2 to 32, and keeps frame 1 and
// PaletteIndex on the queen, so the next field click places the queen again.
TEST_F(MovesClick, ClickingThePlacedPieceRemovesItAndKeepsThePaletteChoice) {
    StartMoves(White);
    Place(2, "d4");
    view.ShowFrame(2, FieldPicture(4, 7), FrameMark::ValidMove); // a verdict and a Show target
    view.ShowFrame(9, FieldPicture(1, 1), FrameMark::SpecialTarget);
    view.ClearLog();
    Click("d4");
    EXPECT_EQ(PieceOn("d4"), "");
    // The first log line is d4 turning back to the empty dark-field picture.
    EXPECT_EQ(view.Log.front(), PictureLine("d4", "./res/empty_b.jpg"));
    for (int frame = 2; frame <= 32; ++frame)
        EXPECT_FALSE(view.Frames[frame].Visible) << frame;
    EXPECT_TRUE(view.Frames[1].Visible);
    EXPECT_EQ(view.Frames[1].Where, PalettePicture(2));
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    ExpectNothingSelected();
    EXPECT_EQ(state.PaletteIndex, 2);

    Click("g6"); // the same piece goes down again
    EXPECT_EQ(PieceOn("g6"), "queen w");
    ExpectSelected("g6");
}

// The pawn is already in the model when its picture fails; the exception comes before the
// promotion notice, and the click step and selection end back at Piece and nothing.
TEST_F(MovesClick, AFailingPictureLeavesThePieceInTheModelAndEndsTheClick) {
    StartMoves(White);
    view.FailingPaths.insert(NativePath("./res/pawn_ww.jpg"));
    training.imPiecesClick(9);
    EXPECT_THROW(Click("c8"), FileLoadError);
    EXPECT_EQ(PieceOn("c8"), "pawn w");
    EXPECT_TRUE(view.Messages.empty()); // the announcement comes after the picture
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    ExpectNothingSelected();
}

} // namespace
} // namespace testing_support
