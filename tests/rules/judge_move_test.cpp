// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict on one attempted move: frame 2, then at most one message, each by its switch.

#include <gtest/gtest.h>

#include "chess/rules/judge_move.h"
#include "chess/window/field_click.h"
#include "rules_fixture.h"
#include "support/recording_view.h"

using namespace rules_test;
using testing_support::RecordingView;

namespace {

// Short names let the case tables below keep one case per line.
constexpr Verdict Valid = Verdict::ValidMove;
constexpr Verdict Takes = Verdict::Capture;
constexpr Verdict Invalid = Verdict::InvalidMove;

// Which switch of the Options menu is checked.
enum class Silenced { Nothing, Info, Errors, Both };

// From and To are field names such as "e2". Messages lists only the notices expected after the
// frame lines, in log order.
struct JudgeCase {
    const char* Name;
    TBoard Board;
    CheckTables Tables;
    const char* From;
    const char* To;
    chess::Verdict Verdict;
    std::vector<std::string> Messages; // as the recording view logs them
    Silenced Switches = Silenced::Nothing;
};

// This builds a log line such as: ShowMessage error "Invalid move" "…". The caption and text are
// each quoted.
std::string Error(const std::string& caption, const std::string& text) {
    return "ShowMessage error \"" + caption + "\" \"" + text + "\"";
}
std::string Info(const std::string& caption, const std::string& text) {
    return "ShowMessage information \"" + caption + "\" \"" + text + "\"";
}

// The same error is expected both for a plain king step onto a forbidden field and for castling
// onto one.
const std::string KingIntoCheck =
    Error("Invalid move", "The king may never move himself into check!");
const std::string Castling = Info("Special move", "This move starts the castling procedure!");
// Exposed and Check take the colour word ("white" or "black") that appears in the text.
std::string Exposed(const std::string& colour) {
    return Error("Invalid move", "This move would put the " + colour + " king into check!");
}
std::string Check(const std::string& colour) {
    return Info("Check", "This move puts the " + colour + " king into check!");
}
// This differs from Check only in its last word, so a listed mate and a plain check are told apart
// by the text.
std::string Checkmate(const std::string& colour) {
    return Info("Check", "This move puts the " + colour + " king into checkmate!");
}
const std::string WhitePromotion =
    Info("Promotion", "A white pawn arriving at row 8 will be promoted!");
const std::string BlackPromotion =
    Info("Promotion", "A black pawn arriving at row 1 will be promoted!");

// Judges the case's move and checks the whole log: frames 3 to 32 hidden, frame 2 shown
// around the target in the verdict's colour, and only then the messages. The board and the
// tables are left as they were.
void ExpectVerdicts(const std::vector<JudgeCase>& cases) {
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh view per case keeps the log and the kept-back notices of one case out of the
        // next.
        RecordingView view;
        // The info switch is checked for Info and Both, the error switch for Errors and Both.
        // Nothing leaves both unchecked.
        view.Marks[OptionItem::mOptionsMess] =
            c.Switches == Silenced::Info || c.Switches == Silenced::Both;
        view.Marks[OptionItem::mOptionsErrors] =
            c.Switches == Silenced::Errors || c.Switches == Silenced::Both;
        const TBoard board = c.Board;
        const CheckTables t = c.Tables;

        // Judging and showing are two steps. The verdict is checked on its own before
        // ShowJudgement turns it into frames and messages.
        const Judgement judgement = JudgeMove(board, At(c.From), At(c.To), t);
        EXPECT_EQ(judgement.Verdict, c.Verdict);
        ShowJudgement(judgement, At(c.To), view);

        std::vector<std::string> expected;
        // Frames 3 to 32 are hidden first, 30 lines, before frame 2 is shown.
        for (int frame = 3; frame <= 32; ++frame)
            expected.push_back("HideFrame " + std::to_string(frame));
        // The colour word comes from MarkOf applied to the verdict, so a capture and a plain move
        // can differ in colour though both are allowed.
        expected.push_back("ShowFrame 2 field " +
                           std::to_string(FieldNumber(Col(c.To), Row(c.To))) + " " +
                           testing_support::Describe(ColorOf(MarkOf(c.Verdict))) + " " +
                           testing_support::Describe(c.Verdict));
        expected.insert(expected.end(), c.Messages.begin(), c.Messages.end());
        EXPECT_EQ(view.Log, expected);
        // The verdict is reported first, then every notice the switches kept back.
        std::vector<std::string> heard{"judged " + std::string(c.To) + " " +
                                       testing_support::Describe(c.Verdict)};
        // Each notice kept back by a switch is heard after the verdict, in the order the view kept
        // it.
        for (const auto& kept : view.KeptBack)
            heard.push_back("kept back " + kept.Text);
        EXPECT_EQ(view.Heard(), heard);
        // The board and the tables must equal the case's own after the move is judged.
        EXPECT_EQ(board, c.Board);
        EXPECT_EQ(t, c.Tables);
    }
}

} // namespace

// Each case gets a verdict and a frame but no notice. A king's move, a move onto the opposing
// king's field and a check uncovered by another piece all stay silent.
TEST(JudgeMove, FramesWithoutMessages) {
    ExpectVerdicts({
        {"rook moved diagonally", Board({"wra1"}), {}, "a1", "b2", Invalid, {}},
        {"rook onto its own side", Board({"wra1", "wpa2"}), {}, "a1", "a2", Invalid, {}},
        {"valid plain move", Board({"wpe2"}), {}, "e2", "e4", Valid, {}},
        {"capture", Board({"wng1", "bbf3"}), {}, "g1", "f3", Takes, {}},
        {"queenside when only kingside is listed",
         Board({"wke1", "wra1", "wrh1"}),
         {},
         "e1",
         "c1",
         Invalid,
         {}},
        {"a king move never gives check", Board({"wkd4", "bkd6"}), {}, "d4", "d5", Valid, {}},
        {"onto the opposing king's field", Board({"wre1", "bke5"}), {}, "e1", "e5", Valid, {}},
        {"a check uncovered by another piece is not seen",
         Board({"wre1", "wne3", "bke8"}),
         {},
         "e3",
         "c4",
         Valid,
         {}},
    });
}

// Only the error switch silences these errors; the info switch leaves them shown.
TEST(JudgeMove, ForbiddenMovesOfKingAndPinnedPieces) {
    const TBoard king = Board({"wke1", "wra1", "wrh1"});
    ExpectVerdicts({
        {"king onto a forbidden field",
         king,
         Tables("wf1rf8"),
         "e1",
         "f1",
         Invalid,
         {KingIntoCheck}},
        {"king error silenced", king, Tables("wf1rf8"), "e1", "f1", Invalid, {}, Silenced::Errors},
        {"king error not silenced by the info switch",
         king,
         Tables("wf1rf8"),
         "e1",
         "f1",
         Invalid,
         {KingIntoCheck},
         Silenced::Info},
        {"castling into a forbidden field",
         king,
         Tables("wg1rg8"),
         "e1",
         "g1",
         Invalid,
         {KingIntoCheck}},
        {"white pinned piece",
         Board({"wpe2"}),
         Tables("", "wpe2e4"),
         "e2",
         "e4",
         Invalid,
         {Exposed("white")}},
        {"pinned piece, error silenced",
         Board({"wpe2"}),
         Tables("", "wpe2e4"),
         "e2",
         "e4",
         Invalid,
         {},
         Silenced::Errors},
    });
}

TEST(JudgeMove, SamplePositions) {
    // Each sample is built once and shared, board and tables together, by all of its cases.
    const SamplePosition opening2(2), endgame2(4), middle1(5), middle2(6);
    ExpectVerdicts({
        {"opening II: white king to f2",
         opening2.Board,
         opening2.Tables,
         "e1",
         "f2",
         Invalid,
         {KingIntoCheck}},
        {"endgame II: white king to a2",
         endgame2.Board,
         endgame2.Tables,
         "a1",
         "a2",
         Invalid,
         {KingIntoCheck}},
        {"endgame II: black king to d6",
         endgame2.Board,
         endgame2.Tables,
         "c5",
         "d6",
         Invalid,
         {KingIntoCheck}},
        {"endgame II: black king to c4", endgame2.Board, endgame2.Tables, "c5", "c4", Valid, {}},
        {"endgame II: rook c2-a2 is the listed mate",
         endgame2.Board,
         endgame2.Tables,
         "c2",
         "a2",
         Valid,
         {Checkmate("white")}},
        {"endgame II: mate unannounced with info silenced",
         endgame2.Board,
         endgame2.Tables,
         "c2",
         "a2",
         Valid,
         {},
         Silenced::Info},
        {"middle game I: black king to e8",
         middle1.Board,
         middle1.Tables,
         "f8",
         "e8",
         Invalid,
         {KingIntoCheck}},
        {"middle game II: white king to d2",
         middle2.Board,
         middle2.Tables,
         "e1",
         "d2",
         Invalid,
         {KingIntoCheck}},
        {"middle game II: pinned knight f6-d5",
         middle2.Board,
         middle2.Tables,
         "f6",
         "d5",
         Invalid,
         {Exposed("black")}},
        {"middle game II: black king to e6",
         middle2.Board,
         middle2.Tables,
         "f7",
         "e6",
         Invalid,
         {KingIntoCheck}},
    });
}

// The castling notice is information: only the info switch hides it, and the error switch leaves
// it shown.
TEST(JudgeMove, CastlingNotice) {
    const TBoard king = Board({"wke1", "wra1", "wrh1"});
    ExpectVerdicts({
        {"kingside", king, {}, "e1", "g1", Valid, {Castling}},
        {"black queenside", Board({"bke8", "bra8"}), {}, "e8", "c8", Valid, {Castling}},
        {"info silenced", king, {}, "e1", "g1", Valid, {}, Silenced::Info},
        {"errors silenced only", king, {}, "e1", "g1", Valid, {Castling}, Silenced::Errors},
    });
}

// A pawn reaching its last row, by a plain move or a capture, gets the promotion notice and no
// check notice. A rook reaching row 8 gets no notice at all.
TEST(JudgeMove, PromotionNoticeTakesThePlaceOfTheCheckTest) {
    ExpectVerdicts({
        {"white pawn to row 8", Board({"wpe7", "bkd7"}), {}, "e7", "e8", Valid, {WhitePromotion}},
        {"white pawn capturing onto row 8",
         Board({"wpe7", "brf8", "bkg7"}),
         {},
         "e7",
         "f8",
         Takes,
         {WhitePromotion}},
        {"black pawn to row 1", Board({"bpe2", "wkf2"}), {}, "e2", "e1", Valid, {BlackPromotion}},
        {"info silenced", Board({"wpe7"}), {}, "e7", "e8", Valid, {}, Silenced::Info},
        {"a rook reaching row 8 is no promotion", Board({"wra7"}), {}, "a7", "a8", Valid, {}},
    });
}

// A listed mate counts only when its side, piece, start and target all match the move. Otherwise a
// plain check is announced, and an entry in the second table does not hold it back.
TEST(JudgeMove, CheckTestOnTheMovedPiece) {
    ExpectVerdicts({
        {"knight captures and gives check",
         Board({"wng1", "bbf3", "bke5"}),
         {},
         "g1",
         "f3",
         Takes,
         {Check("black")}},
        {"black rook checks the white king",
         Board({"brc2", "wka1"}),
         {},
         "c2",
         "c1",
         Valid,
         {Check("white")}},
        {"listed mate needs all four coordinates",
         Board({"brc2", "wka1"}),
         Tables("", "", "brc2a2"),
         "c2",
         "c1",
         Valid,
         {Check("white")}},
        {"listed mate of the other side does not count",
         Board({"brc2", "wka1"}),
         Tables("", "", "wrc2a2"),
         "c2",
         "a2",
         Valid,
         {Check("white")}},
        {"listed mate",
         Board({"brc2", "wka1"}),
         Tables("", "", "brc2a2"),
         "c2",
         "a2",
         Valid,
         {Checkmate("white")}},
        {"pawn check", Board({"wpd4", "bke6"}), {}, "d4", "d5", Valid, {Check("black")}},
        {"check silenced", Board({"wng1", "bke5"}), {}, "g1", "f3", Valid, {}, Silenced::Info},
        {"check shown with errors silenced",
         Board({"wng1", "bke5"}),
         {},
         "g1",
         "f3",
         Valid,
         {Check("black")},
         Silenced::Errors},
        {"a forbidden check entry still announces check",
         Board({"wng1", "bke5"}),
         Tables("", "wnf3e5"),
         "g1",
         "f3",
         Valid,
         {Check("black")}},
    });
}
