// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the chessboard set-up.

#include <vector>

#include "support/test_notation.h"
#include "support/training_fixture.h"

namespace testing_support {
namespace {

// Fixture for set-up clicks; each test calls StartSetup first, and the table test calls it again
// for every row, so no case inherits a placed piece, a chosen slot or a selection from the one
// before.
class SetupClick : public ClickTest {
  protected:
    // Starts the set-up from the piece movements, so that no field is remembered yet.
    void StartSetup(Color colour) {
        // The colour is chosen before any mode is started, so the set-up begins for that side.
        PlayAs(colour);
        Start(&Training::mChessPiecesClick);
        Start(&Training::mChessSetupClick);
    }
};

// One row of the set-up table: Shown is compared whole against the view's log, which is cleared
// just before the click, so only that click's output counts.
struct SetupCase {
    const char* Title;
    Color User;
    bool ErrorsOff;
    int Slot; // palette piece chosen before the click; 0 = none
    const char* Target;
    std::vector<std::string> Shown; // what the click shows, in order
    // "" means the target stays empty; the test also takes SetupCount 1 for a non-empty value and
    // 0 otherwise.
    const char* Placed;             // what then stands on the target
    ClickStep Next;                 // ClickState afterwards
};

// White d5 and black d4 give this text, while white on row 8 and black on row 2 get the colour's
// own text below.
const char* const AllRows = "At board setup, all pieces must be on rows 1-2 resp. 7-8!";
const char* const WhiteRows = "At board setup, all white pieces must be on rows 1-2!";
const char* const BlackRows = "At board setup, all black pieces must be on rows 7-8!";

// The click step after the click: a piece to choose next, or a field for the chosen piece.
constexpr ClickStep NextPiece = ClickStep::Piece, NextField = ClickStep::Field;

// One row per line of the set-up's state table, with the error switch on and off.
const SetupCase SetupCases[] = {
    {"no palette piece chosen", White, false, 0, "e1", {}, "", NextPiece},
    {"row 5", White, false, 2, "d5", {ErrorLine("Invalid position", AllRows)}, "", NextField},
    {"row 5, errors off", White, true, 2, "d5", {}, "", NextField},
    {"white on row 8",
     White,
     false,
     2,
     "d8",
     {ErrorLine("Invalid position", WhiteRows)},
     "",
     NextField},
    {"white on row 8, errors off", White, true, 2, "d8", {}, "", NextField},
    {"black on row 2",
     Black,
     false,
     2,
     "d2",
     {ErrorLine("Invalid position", BlackRows)},
     "",
     NextField},
    {"black on row 4",
     Black,
     false,
     2,
     "d4",
     {ErrorLine("Invalid position", AllRows)},
     "",
     NextField},
    {"queen on the king's square",
     White,
     false,
     2,
     "e1",
     {FrameLine(2, "e1", FrameMark::InvalidMove)},
     "",
     NextField},
    {"king on a black pawn's square",
     Black,
     false,
     1,
     "e7",
     {FrameLine(2, "e7", FrameMark::InvalidMove)},
     "",
     NextField},
    {"white queen on d1",
     White,
     false,
     2,
     "d1",
     {PictureLine("d1", "./res/queen_ww.jpg"), "HideFrame 1", PaletteLine(2, "./res/empty_b.jpg"),
      "SetPaletteEnabled 2 off"},
     "queen w",
     NextPiece},
    {"black queen on d8",
     Black,
     false,
     2,
     "d8",
     {PictureLine("d8", "./res/queen_bb.jpg"), "HideFrame 1", PaletteLine(2, "./res/empty_w.jpg"),
      "SetPaletteEnabled 2 off"},
     "queen b",
     NextPiece},
    {"second rook in a corner", White, false, 4, "a1",
     std::vector<std::string>{PictureLine("a1", "./res/rook_wb.jpg"), "HideFrame 1",
                              PaletteLine(4, "./res/empty_b.jpg"), "SetPaletteEnabled 4 off"},
     "rook w", NextPiece},
    {"last pawn on the first pawn square", White, false, 16, "a2",
     std::vector<std::string>{PictureLine("a2", "./res/pawn_ww.jpg"), "HideFrame 1",
                              PaletteLine(16, "./res/empty_b.jpg"), "SetPaletteEnabled 16 off"},
     "pawn w", NextPiece},
};

TEST_F(SetupClick, FollowsTheStateTable) {
    for (const SetupCase& c : SetupCases) {
        SCOPED_TRACE(c.Title);
        StartSetup(c.User);
        Switches(c.ErrorsOff, false);
        if (c.Slot != 0) training.imPiecesClick(c.Slot);
        view.ClearLog();
        Click(c.Target);
        EXPECT_EQ(view.Log, c.Shown);
        EXPECT_EQ(PieceOn(c.Target), c.Placed);
        EXPECT_EQ(state.ClickState, c.Next);
        EXPECT_EQ(state.SetupCount, *c.Placed ? 1 : 0);
        ExpectSelected(c.Target); // every set-up click remembers its field
    }
}

// Slot 2 dropped on e1 leaves red frame 2; the correct drop on d1 then ends its log with HideFrame
// 2, after the palette slot is disabled.
TEST_F(SetupClick, ACorrectPlacementHidesTheRedFrameOfAWrongOne) {
    StartSetup(White);
    Place(2, "e1");
    EXPECT_TRUE(view.Frames[2].Visible);
    view.ClearLog();
    Click("d1");
    EXPECT_EQ(view.Log,
              (std::vector<std::string>{PictureLine("d1", "./res/queen_ww.jpg"), "HideFrame 1",
                                        PaletteLine(2, "./res/empty_b.jpg"),
                                        "SetPaletteEnabled 2 off", "HideFrame 2"}));
    EXPECT_FALSE(view.Frames[2].Visible);
    EXPECT_FALSE(view.PaletteEnabled[2]);
    EXPECT_EQ(state.PaletteIndex, 2); // the placed slot stays chosen until the next palette click
}

// King on e1 first, then the queen onto the now occupied e1: nothing changes, no message appears
// with errors on, and the queen stays waiting for a field.
TEST_F(SetupClick, AnOccupiedSquareTakesNothing) {
    StartSetup(White);
    Place(1, "e1");
    Place(2, "e1");
    EXPECT_EQ(PieceOn("e1"), "king w");
    EXPECT_EQ(state.ClickState, ClickStep::Field);
    EXPECT_EQ(state.SetupCount, 1);
    EXPECT_TRUE(view.Messages.empty());
}

// Slot 4 takes a1, so slot 3's rook is refused there but stays chosen (ClickStep::Field), and the
// next click on h1 places it.
TEST_F(SetupClick, EitherRookFitsEitherCornerButEachCornerOnce) {
    StartSetup(White);
    Place(4, "a1");
    Place(3, "a1");
    EXPECT_EQ(state.ClickState, ClickStep::Field);
    Click("h1");
    EXPECT_EQ(PieceOn("h1"), "rook w");
    EXPECT_EQ(state.SetupCount, 2);
}

// Slots in palette order and the start square each one is put on.
struct Placement {
    int Slot;
    const char* White;
    const char* Black;
};
// Black's squares mirror White's: row 1 becomes 8 and row 2 becomes 7, with the same file for each
// slot.
const Placement FullSetup[] = {
    {1, "e1", "e8"},  {2, "d1", "d8"},  {3, "a1", "a8"},  {4, "h1", "h8"},
    {5, "b1", "b8"},  {6, "g1", "g8"},  {7, "c1", "c8"},  {8, "f1", "f8"},
    {9, "a2", "a7"},  {10, "b2", "b7"}, {11, "c2", "c7"}, {12, "d2", "d7"},
    {13, "e2", "e7"}, {14, "f2", "f7"}, {15, "g2", "g7"}, {16, "h2", "h7"},
};

// Two runs announce with info on; the third, with info off, shows nothing and leaves one kept-back
// entry instead.
TEST_F(SetupClick, SixteenPlacementsAreAnnouncedOnceAndCountedToSixteen) {
    struct Run {
        Color User;
        bool InfoOff;
        std::vector<Message> Announced;
    };
    const Run runs[] = {
        {White,
         false,
         {{"Setup done", "You have successfully set up the white pieces!",
           MessageKind::Information}}},
        {Black,
         false,
         {{"Setup done", "You have successfully set up the black pieces!",
           MessageKind::Information}}},
        {White, true, {}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(ColorName(run.User)) + (run.InfoOff ? " info off" : " info on"));
        StartSetup(run.User);
        Switches(false, run.InfoOff);
        for (const Placement& p : FullSetup) {
            // Checked before each placement, so a message after any of the first fifteen fails
            // here, not at the end.
            EXPECT_TRUE(view.Messages.empty()) << "announced before slot " << p.Slot;
            Place(p.Slot, run.User == White ? p.White : p.Black);
        }
        EXPECT_EQ(view.Messages, run.Announced);
        EXPECT_EQ(view.KeptBack.size(), run.InfoOff ? 1u : 0u);
        EXPECT_EQ(state.SetupCount, 16);
        // Nothing more is placed or announced: not by the Pawns button, not by clicks.
        training.btPawnsClick();
        // After all sixteen, the Pawns button, a palette click and a field click must not add a
        // seventeenth piece, a second message or re-enable any slot.
        Place(1, run.User == White ? "e1" : "e8");
        Click(run.User == White ? "d1" : "d8");
        EXPECT_EQ(view.Messages, run.Announced);
        EXPECT_EQ(state.SetupCount, 16);
        for (int slot = 1; slot <= 16; ++slot)
            EXPECT_FALSE(view.PaletteEnabled[slot]);
        const int backRow = run.User == White ? 1 : 8;
        // Column 5 is the e-file: the king placed first still stands on e1 or e8.
        EXPECT_EQ(state.Board(5, backRow).Piece, (Piece{PieceKind::King, run.User}));
    }
}

// The queen picture is made to fail in native form, as the view receives it; the model already
// holds the queen, while every step after the load (hiding frame 1, disabling slot 2, counting,
// selecting) is skipped.
TEST_F(SetupClick, AFailingPictureLeavesThePieceInTheModelAndEndsTheClick) {
    StartSetup(White);
    view.FailingPaths.insert(NativePath("./res/queen_ww.jpg"));
    training.imPiecesClick(2);
    EXPECT_THROW(Click("d1"), FileLoadError);
    EXPECT_EQ(PieceOn("d1"), "queen w");
    EXPECT_TRUE(view.Frames[1].Visible); // nothing after the load was done
    EXPECT_TRUE(view.PaletteEnabled[2]);
    EXPECT_EQ(state.SetupCount, 0);
    EXPECT_EQ(state.ClickState, ClickStep::Field);
    ExpectNothingSelected();
}

} // namespace
} // namespace testing_support
