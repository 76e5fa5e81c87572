// Field clicks of the game opening and the game position.

#include <vector>

#include "support/training_fixture.h"

namespace testing_support {
namespace {

class OpeningClick : public ClickTest {
  protected:
    void StartOpening() { Start(&Training::mChessBeginClick); }
    void StartPosition(int number) {
        view.SelectInChooser(number);
        Start(&Training::mChessGameClick);
    }
};

TEST_F(OpeningClick, APieceOfEitherColourIsSelectedInBlue) {
    for (const char* field : {"e2", "e7", "g8"}) {
        SCOPED_TRACE(field);
        StartOpening();
        Click(field);
        EXPECT_EQ(view.Log, (std::vector<std::string>{FrameLine(1, field, Blue), "HideFrame 2"}));
        EXPECT_EQ(state.ClickState, "field");
        ExpectSelected(field);
    }
}

TEST_F(OpeningClick, AnEmptyFieldWithNothingSelectedIsIgnored) {
    StartOpening();
    Click("e4");
    EXPECT_TRUE(view.Log.empty());
    EXPECT_EQ(state.ClickState, "piece");
    ExpectNothingSelected();
}

TEST_F(OpeningClick, TargetsAreJudgedWithoutMovingOrReselecting) {
    StartOpening();
    Click("e2");
    const TBoard before = state.Board;
    struct Target {
        const char* Field;
        FrameColor Verdict;
    };
    // Empty fields, an own piece and an opposing piece: each is a target, not a selection.
    for (const Target& t : {Target{"e4", Green}, Target{"e5", Red}, Target{"e3", Green},
                            Target{"d2", Red}, Target{"e7", Red}}) {
        SCOPED_TRACE(t.Field);
        Click(t.Field);
        ExpectVerdict(t.Field, t.Verdict);
        EXPECT_EQ(state.ClickState, "field");
        ExpectSelected("e2");
    }
    EXPECT_EQ(state.Board, before);
    EXPECT_EQ(view.Frames[1].Where, FieldPicture(5, 2));
    EXPECT_TRUE(view.Messages.empty());
}

TEST_F(OpeningClick, ClickingTheSelectedPieceUnselectsItAndEmptiesTheHints) {
    StartOpening();
    Click("e2");
    view.ShowFrame(2, FieldPicture(5, 4), Green); // a verdict and the Show targets
    for (int frame = 3; frame <= 32; ++frame)
        view.ShowFrame(frame, FieldPicture(1, 3), Green);
    view.AddMemoText(Memo::edHint, "General rule: You may not capture your own pieces.");
    state.HintCleared = false;
    Click("e2");
    for (int frame = 1; frame <= 32; ++frame)
        EXPECT_FALSE(view.Frames[frame].Visible) << frame;
    EXPECT_EQ(state.ClickState, "piece");
    ExpectNothingSelected();
    EXPECT_EQ(view.MemoLineCount(Memo::edHint), 0);
    EXPECT_TRUE(state.HintCleared);

    Click("g1"); // another piece can be selected now
    ExpectSelected("g1");
}

TEST_F(OpeningClick, TheGamePositionIsHandledAlike) {
    StartPosition(position::OpeningI);
    Click("e3"); // empty in this position
    EXPECT_EQ(state.ClickState, "piece");
    Click("f3");
    ExpectSelected("f3");
    const TBoard before = state.Board;
    Click("e5"); // the black pawn there
    ExpectVerdict("e5", Yellow);
    EXPECT_EQ(state.Board, before);
    Click("f3");
    EXPECT_EQ(state.ClickState, "piece");
    ExpectNothingSelected();
}

} // namespace
} // namespace testing_support
