// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the game opening and the game position.

#include <set>
#include <string>
#include <vector>

#include "support/training_fixture.h"

namespace testing_support {
namespace {

// StartPosition makes the chooser's choice before the command, which opens the chooser.
class OpeningClick : public ClickTest {
  protected:
    void StartOpening() { Start(&Training::mChessBeginClick); }
    void StartPosition(int number) {
        view.SelectInChooser(number);
        Start(&Training::mChessGameClick);
    }
};

// Pieces of both colours are selectable; the log holds exactly frame 1 on the field and frame 2
// hidden.
TEST_F(OpeningClick, APieceOfEitherColourIsSelectedInBlue) {
    for (const char* field : {"e2", "e7", "g8"}) {
        SCOPED_TRACE(field);
        StartOpening();
        Click(field);
        EXPECT_EQ(view.Log, (std::vector<std::string>{FrameLine(1, field, FrameMark::Selected),
                                                      "HideFrame 2"}));
        EXPECT_EQ(state.ClickState, ClickStep::Field);
        ExpectSelected(field);
    }
}

// With nothing selected, an empty field writes nothing and keeps the Piece step.
TEST_F(OpeningClick, AnEmptyFieldWithNothingSelectedIsIgnored) {
    StartOpening();
    Click("e4");
    EXPECT_TRUE(view.Log.empty());
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    ExpectNothingSelected();
}

// Once e2 is selected, every click is judged as a target in frame 2: e4 and e3 are valid pawn
// moves, e5 is too far, d2 holds an own piece and e7 an opposing piece that is not capturable.
TEST_F(OpeningClick, TargetsAreJudgedWithoutMovingOrReselecting) {
    StartOpening();
    Click("e2");
    const TBoard before = state.Board;
    struct Target {
        const char* Field;
        chess::Verdict Verdict;
    };
    // Empty fields, an own piece and an opposing piece: each is a target, not a selection.
    for (const Target& t : {Target{"e4", Verdict::ValidMove}, Target{"e5", Verdict::InvalidMove},
                            Target{"e3", Verdict::ValidMove}, Target{"d2", Verdict::InvalidMove},
                            Target{"e7", Verdict::InvalidMove}}) {
        SCOPED_TRACE(t.Field);
        Click(t.Field);
        ExpectVerdict(t.Field, t.Verdict);
        EXPECT_EQ(state.ClickState, ClickStep::Field);
        ExpectSelected("e2");
    }
    // Judging moves nothing, frame 1 stays on e2 (5, 2), and no message box appears.
    EXPECT_EQ(state.Board, before);
    EXPECT_EQ(view.Frames[1].Where, FieldPicture(5, 2));
    EXPECT_TRUE(view.Messages.empty());
}

// A second click on the selected piece hides all 32 frames and clears the hint memo along with
// HintCleared.
TEST_F(OpeningClick, ClickingTheSelectedPieceUnselectsItAndEmptiesTheHints) {
    StartOpening();
    Click("e2");
    view.ShowFrame(2, FieldPicture(5, 4), FrameMark::ValidMove); // a verdict and the Show targets
    for (int frame = 3; frame <= 32; ++frame)
        view.ShowFrame(frame, FieldPicture(1, 3), FrameMark::Target);
    view.AddMemoText(Memo::edHint, "General rule: You may not capture your own pieces.");
    state.HintCleared = false;
    Click("e2");
    for (int frame = 1; frame <= 32; ++frame)
        EXPECT_FALSE(view.Frames[frame].Visible) << frame;
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    ExpectNothingSelected();
    EXPECT_EQ(view.MemoLineCount(Memo::edHint), 0);
    EXPECT_TRUE(state.HintCleared);

    Click("g1"); // another piece can be selected now
    ExpectSelected("g1");
}

// In Opening I, e3 is empty and ignored; the knight on f3 is selected and the black pawn on e5 is
// judged as a capture.
TEST_F(OpeningClick, TheGamePositionIsHandledAlike) {
    StartPosition(position::OpeningI);
    Click("e3"); // empty in this position
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    Click("f3");
    ExpectSelected("f3");
    const TBoard before = state.Board;
    Click("e5"); // the black pawn there
    ExpectVerdict("e5", Verdict::Capture);
    EXPECT_EQ(state.Board, before);
    Click("f3");
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    ExpectNothingSelected();
}

// In Opening II the white bishop on b5 pins the black bishop on d7 to its king on e8: only c6
// and the capture on b5 keep the king safe.
TEST_F(OpeningClick, APinnedBishopIsJudgedRedWithTheMessageUnlessErrorsAreOff) {
    // The switches are set before the position command so they already hold for the click on e6.
    for (bool errorsOff : {false, true}) {
        SCOPED_TRACE(errorsOff ? "error messages off" : "error messages on");
        Switches(errorsOff, false);
        StartPosition(position::OpeningII);
        Clicks({"d7", "e6"});
        ExpectVerdict("e6", Verdict::InvalidMove);
        const std::vector<std::string> pinned{
            ErrorLine("Invalid move", "This move would put the black king into check!")};
        // With errors off, the verdict is still invalid but no message box is shown.
        EXPECT_EQ(view.LogLines("ShowMessage"), errorsOff ? std::vector<std::string>{} : pinned);
    }
}

// Frames 3 to 32 hold the Show targets; a set makes the comparison independent of which frame
// shows which field, and its size of five requires exactly these targets.
TEST_F(OpeningClick, ShowFramesThePinnedBishopsTargetsOffTheLineRed) {
    StartPosition(position::OpeningII);
    Click("d7");
    training.btShowClick();
    std::set<std::string> framed;
    for (int frame = 3; frame <= 32; ++frame)
        if (view.Frames[frame].Visible)
            framed.insert(Describe(view.Frames[frame].Where) + " " +
                          Describe(view.Frames[frame].Colour));
    auto on = [&](std::string_view field, FrameColor colour) {
        return Describe(FieldPicture(At(field).Col, At(field).Row)) + " " + Describe(colour);
    };
    EXPECT_EQ(framed, (std::set<std::string>{on("c8", Red), on("e6", Red), on("f5", Red),
                                             on("c6", Green), on("b5", Yellow)}));
}

} // namespace
} // namespace testing_support
