// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears after an action: the outcomes the training layer reported, put
// into words in order, in English with its plural forms.
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "chess/window/qt/action_speech.h"
#include "common/qt/program_language.h"
#include "support/test_notation.h"

namespace {

using namespace chess;
namespace o = chess::outcome;

// Turns a field name such as "e2" into its Square by unwrapping ParseField's result with value(),
// so every case below uses only names that parse.
Square At(const char* name) {
    return ParseField(name).value();
}

// One action as the speech sees it: the outcomes reported in order, whether a message box followed
// them, the exact text Finish must return and what CursorToAnnounce must answer afterwards.
struct Case {
    const char* Name;
    std::vector<Outcome> Outcomes;
    bool BoxShown;
    const char* Said;
    bool CursorAnnounced;
};

// A case is named by its name (its bytes include padding).
void PrintTo(const Case& action, std::ostream* out) {
    *out << action.Name;
}

// English is set once for the whole suite, so the expected words and plural forms ("1 target", "2
// targets") hold for every case.
class ActionWords : public ::testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() { common::qt::UseLanguage(QLocale(QLocale::English)); }
};

// Start, an outcome, then Start again: only the case's own outcomes may be spoken, so Start must
// forget what an earlier action reported. For example, only the PaletteChoice case may say "white
// king chosen.".
TEST_P(ActionWords, SayWhatTheActionDid) {
    qt::ActionSpeech speech;
    speech.Start();
    speech.Heard(o::PaletteChosen{{PieceKind::King, White}}); // an earlier action, forgotten
    speech.Start();
    for (const Outcome& outcome : GetParam().Outcomes)
        speech.Heard(outcome);
    // The box comes after all outcomes, as it would at the end of an action.
    if (GetParam().BoxShown) speech.BoxShown();
    EXPECT_EQ(speech.Finish().toStdString(), GetParam().Said);
    EXPECT_EQ(speech.CursorToAnnounce(), GetParam().CursorAnnounced);
}

const Piece WhitePawn{PieceKind::Pawn, White};
// An error notice whose text, not its title, is spoken after the verdict of the field, as in "e5:
// invalid move. This move would put the white king into check!".
const Notice Exposed{MessageKind::Error, "Invalid move",
                     "This move would put the white king into check!"};

// Worked cases: the CRLF line break inside a hint becomes one space, an empty hint or no targets
// says nothing, a box alone says nothing but asks for the cursor, and a mode start is the only
// outcome that also asks for it.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionWords,
    ::testing::Values(
        Case{"PaletteChoice",
             {o::PaletteChosen{{PieceKind::King, White}}},
             false,
             "white king chosen.",
             false},
        Case{"Placement",
             {o::PiecePlaced{At("d1"), PieceKind::Queen}},
             false,
             "queen on d1.",
             false},
        Case{"Removal",
             {o::PieceTakenOff{At("h8"), PieceKind::King}},
             false,
             "king removed from h8.",
             false},
        Case{"Selection",
             {o::PieceSelected{At("e2"), WhitePawn}},
             false,
             "e2, white pawn, selected.",
             false},
        Case{"Unselection",
             {o::PieceUnselected{At("e2"), WhitePawn}},
             false,
             "e2, white pawn, not selected.",
             false},
        Case{"ValidMove",
             {o::FieldJudged{At("e4"), Verdict::ValidMove}},
             false,
             "e4: valid move.",
             false},
        Case{"Capture", {o::FieldJudged{At("d5"), Verdict::Capture}}, false, "d5: capture.", false},
        Case{"InvalidMoveWithTheReasonOfASilencedBox",
             {o::FieldJudged{At("e5"), Verdict::InvalidMove}, o::MessageKeptBack{Exposed}},
             false,
             "e5: invalid move. This move would put the white king into check!",
             false},
        Case{"PlacementWithAPromotionKeptBack",
             {o::PiecePlaced{At("e8"), PieceKind::Pawn},
              o::MessageKeptBack{{MessageKind::Information, "Promotion",
                                  "A white pawn arrived at row 8 will be promoted!"}}},
             false,
             "pawn on e8. A white pawn arrived at row 8 will be promoted!",
             false},
        Case{"ModeStart",
             {o::ModeStarted{"Game opening moves.",
                             "Try the moves at the opening of the game. There are only 20 for "
                             "each color!"}},
             false,
             "Game opening moves. Try the moves at the opening of the game. There are only 20 "
             "for each color!",
             true},
        Case{"HintOfSeveralLines",
             {o::HintShown{"General rule: You may not capture your own pieces.\r\nThe pawn"}},
             false,
             "General rule: You may not capture your own pieces. The pawn",
             false},
        Case{"HintBoxEmptied", {o::HintShown{""}}, false, "", false},
        Case{"ShowWithTargets",
             {o::TargetsFramed{{At("e3"), At("e4")}}},
             false,
             "2 targets: e3, e4.",
             false},
        Case{"ShowWithOneTarget", {o::TargetsFramed{{At("h3")}}}, false, "1 target: h3.", false},
        Case{"ShowWithoutTargets", {o::TargetsFramed{}}, false, "", false},
        Case{"ABoxAlone", {}, true, "", true}, Case{"NothingChanged", {}, false, "", false}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.Name); });

} // namespace
