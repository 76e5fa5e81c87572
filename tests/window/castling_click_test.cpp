// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the castling exercise.

#include <vector>

#include "support/training_fixture.h"

namespace testing_support {
namespace {

// Field-click tests for the castling exercise, built on the shared click fixture.
class CastlingClick : public ClickTest {
  protected:
    // The colour is set first, then the castling exercise is started with that side.
    void StartCastling(Color colour) {
        PlayAs(colour);
        Start(&Training::mChessCastlingClick);
    }
};

// One row of the castling state table: the setup clicks replay the earlier steps, then a single
// click on Target is checked.
struct CastlingCase {
    const char* Title;
    Color User;
    // When set, the error message box is switched off, and only the Refused frame is shown for a
    // wrong click.
    bool ErrorsOff;
    // When set, the information box is switched off, so a valid castling step shows no InfoLine.
    bool InfoOff;
    std::vector<std::string_view> Before; // clicks that lead to the state under test
    // Field name of the click under test.
    const char* Target;
    std::vector<std::string> Shown; // what the click shows, in order
    ClickStep Next;                 // ClickState afterwards
};

// Error texts used by more than one row.
const char* const KingFirst = "Castling starts with moving the king!";
const char* const KingMoved = "The king has already been moved!";

// One or more rows per line of the castling state table, with the switches on and off.
const CastlingCase CastlingCases[] = {
    // "king"
    {"king awaited, king",
     White,
     false,
     false,
     {},
     "e1",
     {FrameLine(1, "e1", FrameMark::Selected)},
     ClickStep::Field},
    {"king awaited, rook",
     White,
     false,
     false,
     {},
     "a1",
     {FrameLine(1, "a1", FrameMark::Refused), ErrorLine("Invalid move", KingFirst)},
     ClickStep::King},
    {"king awaited, rook, errors off",
     White,
     true,
     false,
     {},
     "h1",
     {FrameLine(1, "h1", FrameMark::Refused)},
     ClickStep::King},
    {"king awaited, empty", White, false, false, {}, "e4", {}, ClickStep::King},
    {"king awaited, black king",
     Black,
     false,
     false,
     {},
     "e8",
     {FrameLine(1, "e8", FrameMark::Selected)},
     ClickStep::Field},
    // "field" with the king selected
    {"king to g1",
     White,
     false,
     false,
     {"e1"},
     "g1",
     {PictureLine("e1", "./res/empty_b.jpg"), PictureLine("g1", "./res/king_wb.jpg"), "HideFrame 1",
      "HideFrame 2", InfoLine("Castling", "This move starts kingside castling")},
     ClickStep::Rook},
    {"king to c1, info off",
     White,
     false,
     true,
     {"e1"},
     "c1",
     {PictureLine("e1", "./res/empty_b.jpg"), PictureLine("c1", "./res/king_wb.jpg"), "HideFrame 1",
      "HideFrame 2"},
     ClickStep::Rook},
    {"king to d1",
     White,
     false,
     false,
     {"e1"},
     "d1",
     {FrameLine(2, "d1", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"king to b1",
     White,
     false,
     false,
     {"e1"},
     "b1",
     {FrameLine(2, "b1", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"king to g2",
     White,
     false,
     false,
     {"e1"},
     "g2",
     {FrameLine(2, "g2", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"black king to c1",
     Black,
     false,
     false,
     {"e8"},
     "c1",
     {FrameLine(2, "c1", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"king onto a rook", White, false, false, {"e1"}, "a1", {}, ClickStep::Field},
    {"king onto itself", White, false, false, {"e1"}, "e1", {}, ClickStep::Field},
    {"g1 after a wrong target",
     White,
     false,
     true,
     {"e1", "f1"},
     "g1",
     std::vector<std::string>{PictureLine("e1", "./res/empty_b.jpg"),
                              PictureLine("g1", "./res/king_wb.jpg"), "HideFrame 1", "HideFrame 2"},
     ClickStep::Rook},
    // "rook"
    {"rook of the castling side",
     White,
     false,
     false,
     {"e1", "g1"},
     "h1",
     {FrameLine(1, "h1", FrameMark::Selected)},
     ClickStep::Field},
    {"other rook after kingside",
     White,
     false,
     false,
     {"e1", "g1"},
     "a1",
     {ErrorLine("Invalid move", "You must move the other rook for kingside castling"),
      FrameLine(1, "a1", FrameMark::Refused)},
     ClickStep::Rook},
    {"other rook after queenside, black",
     Black,
     false,
     false,
     {"e8", "c8"},
     "h8",
     {ErrorLine("Invalid move", "You must move the other rook for queenside castling"),
      FrameLine(1, "h8", FrameMark::Refused)},
     ClickStep::Rook},
    {"other rook, errors off",
     White,
     true,
     false,
     {"e1", "g1"},
     "a1",
     {FrameLine(1, "a1", FrameMark::Refused)},
     ClickStep::Rook},
    {"king again",
     White,
     false,
     false,
     {"e1", "g1"},
     "g1",
     {FrameLine(1, "g1", FrameMark::Refused), ErrorLine("Invalid move", KingMoved)},
     ClickStep::Rook},
    {"king again, errors off",
     White,
     true,
     false,
     {"e1", "g1"},
     "g1",
     {FrameLine(1, "g1", FrameMark::Refused)},
     ClickStep::Rook},
    {"rook awaited, empty", White, false, false, {"e1", "g1"}, "e1", {}, ClickStep::Rook},
    // "field" with a rook selected
    {"h-rook to f1",
     White,
     false,
     false,
     {"e1", "g1", "h1"},
     "f1",
     {PictureLine("h1", "./res/empty_w.jpg"), PictureLine("f1", "./res/rook_ww.jpg"), "HideFrame 1",
      "HideFrame 2", InfoLine("Castling", "This move ends kingside castling")},
     ClickStep::Done},
    {"a-rook to d1, info off",
     White,
     false,
     true,
     {"e1", "c1", "a1"},
     "d1",
     {PictureLine("a1", "./res/empty_b.jpg"), PictureLine("d1", "./res/rook_ww.jpg"), "HideFrame 1",
      "HideFrame 2"},
     ClickStep::Done},
    {"h-rook to e1",
     White,
     false,
     false,
     {"e1", "g1", "h1"},
     "e1",
     {FrameLine(2, "e1", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"h-rook to d1",
     White,
     false,
     false,
     {"e1", "g1", "h1"},
     "d1",
     {FrameLine(2, "d1", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"a-rook to b1",
     White,
     false,
     false,
     {"e1", "c1", "a1"},
     "b1",
     {FrameLine(2, "b1", FrameMark::InvalidMove)},
     ClickStep::Field},
    {"h-rook onto the king", White, false, false, {"e1", "g1", "h1"}, "g1", {}, ClickStep::Field},
    // "done"
    {"done, a rook", White, false, false, {"e1", "g1", "h1", "f1"}, "a1", {}, ClickStep::Done},
    {"done, an empty field",
     White,
     false,
     false,
     {"e1", "g1", "h1", "f1"},
     "h1",
     {},
     ClickStep::Done},
};

// Every row restarts the exercise, so no row depends on the one before it; only the output of the
// Target click is compared, in full and in order.
TEST_F(CastlingClick, FollowsTheStateTable) {
    for (const CastlingCase& c : CastlingCases) {
        SCOPED_TRACE(c.Title);
        StartCastling(c.User);
        Switches(c.ErrorsOff, c.InfoOff);
        for (std::string_view field : c.Before)
            Click(field);
        // Drops the output of the setup clicks so that Log holds only what Target shows.
        view.ClearLog();
        Click(c.Target);
        EXPECT_EQ(view.Log, c.Shown);
        EXPECT_EQ(state.ClickState, c.Next);
    }
}

// Kingside castling with white, e1 to g1 and then h1 to f1; the a1 rook stays in place.
TEST_F(CastlingClick, WhiteCastlesKingsideInFourClicks) {
    StartCastling(White);
    Clicks({"e1", "g1"});
    EXPECT_EQ(PieceOn("e1"), "");
    EXPECT_EQ(PieceOn("g1"), "king w");
    // After the king's move, frame 1 marks e1, the field the king left.
    ExpectSelected("e1"); // the field the king left
    Clicks({"h1", "f1"});
    EXPECT_EQ(PieceOn("h1"), "");
    EXPECT_EQ(PieceOn("f1"), "rook w");
    EXPECT_EQ(PieceOn("a1"), "rook w");
    EXPECT_EQ(view.Messages,
              (std::vector<Message>{
                  {"Castling", "This move starts kingside castling", MessageKind::Information},
                  {"Castling", "This move ends kingside castling", MessageKind::Information}}));
    EXPECT_FALSE(view.Frames[1].Visible);
    EXPECT_FALSE(view.Frames[2].Visible);
}

// Queenside castling with black, e8 to c8 and then a8 to d8; the h8 rook stays in place.
TEST_F(CastlingClick, BlackCastlesQueensideInFourClicks) {
    StartCastling(Black);
    Clicks({"e8", "c8", "a8", "d8"});
    EXPECT_EQ(PieceOn("c8"), "king b");
    EXPECT_EQ(PieceOn("d8"), "rook b");
    EXPECT_EQ(PieceOn("h8"), "rook b");
    EXPECT_EQ(PieceOn("e8"), "");
    EXPECT_EQ(PieceOn("a8"), "");
    EXPECT_EQ(view.FieldPictures[Number("c8")], NativePath("./res/king_bw.jpg"));
    EXPECT_EQ(view.FieldPictures[Number("d8")], NativePath("./res/rook_bb.jpg"));
    EXPECT_EQ(view.Messages,
              (std::vector<Message>{
                  {"Castling", "This move starts queenside castling", MessageKind::Information},
                  {"Castling", "This move ends queenside castling", MessageKind::Information}}));
    EXPECT_EQ(state.ClickState, ClickStep::Done);
}

// When the king's picture cannot be loaded, the click throws after the model has already moved the
// king; the frames stay shown, no information appears and the click state remains Field.
TEST_F(CastlingClick, AFailingPictureLeavesTheMoveInTheModelAndEndsTheClick) {
    StartCastling(White);
    view.FailingPaths.insert(NativePath("./res/king_wb.jpg"));
    Click("e1");
    EXPECT_THROW(Click("g1"), FileLoadError);
    EXPECT_EQ(PieceOn("e1"), "");
    EXPECT_EQ(PieceOn("g1"), "king w");
    EXPECT_TRUE(view.Frames[1].Visible);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(state.ClickState, ClickStep::Field);
}

} // namespace
} // namespace testing_support
