// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of action reports as its outcome, in order: the facts the window puts into
// words for a screen reader. A table of roads, each ending in the action whose outcomes count.

#include "support/training_fixture.h"

#include <functional>

#include "chess/window/hint_texts.h"

using namespace chess;
using namespace testing_support;

namespace {

// Road's functions take Outcomes&, and Outcomes needs Road complete as its parameter type, so the
// class is declared first.
class Outcomes;

// Before may be empty and is then skipped; Heard lists the outcomes the Action must produce, in
// order.
struct Road {
    const char* Name;
    std::function<void(Outcomes&)> Before; // the steps that lead to the action
    std::function<void(Outcomes&)> Action;
    std::vector<std::string> Heard;
};

// The training fixture's steps, for the roads.
class Outcomes : public TrainingTest, public ::testing::WithParamInterface<Road> {
  public:
    using TrainingTest::Click;
    using TrainingTest::Place;
    // The lambdas are not members, so Logic, the using-declarations and the public helpers expose
    // the fixture's protected training and steps to them.
    Training& Logic() { return training; }
    void Opening() { Start(&Training::mChessBeginClick); }
    void SetupMode() { Start(&Training::mChessSetupClick); }
    void Castling() { Start(&Training::mChessCastlingClick); }
    void InfoOff() { Switches(false, true); }
};

// Only the action's outcomes are compared, so the log is cleared between Before and Action.
TEST_P(Outcomes, AreReportedInTheOrderTheyHappen) {
    if (GetParam().Before) GetParam().Before(*this);
    view.ClearLog();
    GetParam().Action(*this);
    EXPECT_EQ(view.Heard(), GetParam().Heard);
}

// The mode outcome joins the word "mode", the title and the instruction text with " | ".
const std::string OpeningTitle = "mode Game opening moves. | Try the moves at the opening of the "
                                 "game. There are only 20 for each color!";

// Roads with no mode command in Before run in the piece-movement mode the fixture starts in. The
// name generator uses each Name as the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, Outcomes,
    ::testing::Values(Road{"ModeStart",
                           nullptr,
                           [](Outcomes& o) { o.Logic().mChessBeginClick(); },
                           {OpeningTitle}},
                      Road{"PaletteChoice",
                           [](Outcomes& o) { o.SetupMode(); },
                           [](Outcomes& o) { o.Logic().imPiecesClick(2); },
                           {"chosen white queen"}},
                      Road{"SetupPlacement",
                           [](Outcomes& o) {
                               // The queen is chosen in the set-up, and d1, the queen's own
                               // starting field, takes it.
                               o.SetupMode();
                               o.Logic().imPiecesClick(2);
                           },
                           [](Outcomes& o) { o.Click("d1"); },
                           {"placed queen d1"}},
                      Road{"SetupOnAnotherKindsSquare",
                           [](Outcomes& o) {
                               // e1 belongs to the king, so the queen there is judged invalid
                               // instead of placed.
                               o.SetupMode();
                               o.Logic().imPiecesClick(2);
                           },
                           [](Outcomes& o) { o.Click("e1"); },
                           {"judged e1 invalid move"}},
                      Road{"PieceMovementPlacementWithPromotionKeptBack",
                           [](Outcomes& o) {
                               // With information messages off, the promotion notice is reported
                               // as kept back after the placement.
                               o.InfoOff();
                               o.Logic().imPiecesClick(9);
                           },
                           [](Outcomes& o) { o.Click("e8"); },
                           {"placed pawn e8",
                            "kept back A white pawn arrived at row 8 will be promoted!"}},
                      Road{"PieceMovementTakenOff",
                           [](Outcomes& o) { o.Place(1, "h8"); },
                           [](Outcomes& o) { o.Click("h8"); },
                           {"taken off king h8"}},
                      Road{"PieceMovementJudged",
                           [](Outcomes& o) { o.Place(3, "a1"); },
                           [](Outcomes& o) { o.Click("a8"); },
                           {"judged a8 valid move"}},
                      Road{"Selection",
                           [](Outcomes& o) { o.Opening(); },
                           [](Outcomes& o) { o.Click("e2"); },
                           {"selected e2 white pawn"}},
                      Road{"Verdict",
                           [](Outcomes& o) {
                               // After selecting e2, e5 is three rows away and judged invalid.
                               o.Opening();
                               o.Click("e2");
                           },
                           [](Outcomes& o) { o.Click("e5"); },
                           {"judged e5 invalid move"}},
                      Road{"Unselection",
                           [](Outcomes& o) {
                               // Clicking the selected e2 pawn again is reported as an
                               // unselection.
                               o.Opening();
                               o.Click("e2");
                           },
                           [](Outcomes& o) { o.Click("e2"); },
                           {"unselected e2 white pawn"}},
                      Road{"ShowTargets",
                           [](Outcomes& o) {
                               // The knight on g1 at the opening has f3 and h3 as its only
                               // targets.
                               o.Opening();
                               o.Click("g1");
                           },
                           [](Outcomes& o) { o.Logic().btShowClick(); },
                           {"targets f3 h3"}},
                      Road{"Hint",
                           [](Outcomes& o) {
                               // The hint outcome carries the opening's knight hint text.
                               o.Opening();
                               o.Click("g1");
                           },
                           [](Outcomes& o) { o.Logic().btHintClick(); },
                           {"hint " + HintText({TrainingMode::Begin, PieceKind::Knight})}},
                      Road{"CastlingKingSelected",
                           [](Outcomes& o) { o.Castling(); },
                           [](Outcomes& o) { o.Click("e1"); },
                           {"selected e1 white king"}},
                      Road{"CastlingKingMovedWithTheNoticeKeptBack",
                           [](Outcomes& o) {
                               // The info switch is turned off after the castling command and
                               // before the king is selected, so the kingside notice after the
                               // move to g1 is kept back.
                               o.Castling();
                               o.InfoOff();
                               o.Click("e1");
                           },
                           [](Outcomes& o) { o.Click("g1"); },
                           {"placed king g1", "kept back This move starts kingside castling"}},
                      Road{"CastlingWrongTarget",
                           [](Outcomes& o) {
                               // With the king selected, d1 is not a castling target and is judged
                               // invalid.
                               o.Castling();
                               o.Click("e1");
                           },
                           [](Outcomes& o) { o.Click("d1"); },
                           {"judged d1 invalid move"}},
                      Road{"ARookFirstIsRefusedByItsBoxAlone",
                           [](Outcomes& o) { o.Castling(); },
                           [](Outcomes& o) { o.Click("a1"); },
                           {}}),
    [](const ::testing::TestParamInfo<Road>& param) { return std::string(param.param.Name); });

} // namespace
