// SPDX-License-Identifier: GPL-3.0-or-later
// Whole roads through the real window, clicked as a user would: the opening try e2-e4, a
// castling in four clicks, a complete set-up, a capture in a game position, and the Hints and
// Show buttons.

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chess/model/notation.h"
#include "chess/window/qt/memo_box.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

// Where frame `frame` stands and in which colour, as "field e4 #00FF00"; "hidden" when hidden.
std::string FrameOn(const Program& program, int frame) {
    // A hidden frame returns "hidden" at once, so neither its last position nor its colour can
    // leak into the result.
    const chess::qt::HighlightFrames& frames = program.fChess.Frames();
    if (!frames.Shown(frame)) return "hidden";
    const std::string at = PictureAt(program, frames.TopLeft(frame));
    // When PictureAt reports "elsewhere", that word is returned alone, with no "field" prefix and
    // no colour.
    if (at == "elsewhere") return at;
    // QColor::name gives a lower-case "#rrggbb"; upper-casing it lets the result match spellings
    // such as "#00FF00" in the expectations.
    return "field " + at + " " + frames.Colour(frame).name().toUpper().toStdString();
}

// Gives the name of the picture a board field currently shows, for example "pawn_ww" for "e2" at
// the start of the opening exercise.
std::string Shown(const Program& program, const char* field) {
    return ShownPicture(program.Field(field)).toStdString();
}

TEST(ClickRoads, OpeningPawnFromE2ToE4) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.Choose("mChessBegin");

    // The first click on the white pawn selects it: frame 1 goes onto e2 in blue, and the click
    // step moves from Piece to Field to wait for a target.
    program.ClickField("e2");
    EXPECT_EQ(FrameOn(program, 1), "field e2 #0000FF");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Field);

    // The two-square advance is a correct try, so frame 2 lands on e4 in green.
    program.ClickField("e4");
    EXPECT_EQ(FrameOn(program, 2), "field e4 #00FF00");
    // A second target click moves the same frame 2 to e5 and turns it red; tries are only judged
    // here, so no box appears, the pawn still stands on e2 and e4 still shows an empty field.
    program.ClickField("e5");
    EXPECT_EQ(FrameOn(program, 2), "field e5 #FF0000");
    EXPECT_TRUE(watcher.Boxes.empty());
    EXPECT_EQ(Shown(program, "e2"), "pawn_ww");
    EXPECT_EQ(Shown(program, "e4"), "empty_w");
    // The selection is kept as column 5, row 2, which is e2.
    EXPECT_EQ(program.fChess.State().SelField, (chess::Square{5, 2}));

    // Clicking the selected piece again hides both frames and sends the click step back to Piece,
    // ready for a new selection.
    program.ClickField("e2"); // unselect
    EXPECT_EQ(FrameOn(program, 1), "hidden");
    EXPECT_EQ(FrameOn(program, 2), "hidden");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Piece);
}

TEST(ClickRoads, WhiteKingsideCastlingInFourClicks) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.Choose("mChessCastling");
    // King e1 to g1 first, then rook h1 to f1; the rook's two clicks are only accepted as the end
    // of the castling begun by the king.
    for (const char* field : {"e1", "g1", "h1", "f1"})
        program.ClickField(field);

    // The last letter of each picture name is the field's colour: e1 and g1 are dark fields, h1
    // and f1 are light.
    EXPECT_EQ(Shown(program, "e1"), "empty_b");
    EXPECT_EQ(Shown(program, "g1"), "king_wb");
    EXPECT_EQ(Shown(program, "h1"), "empty_w");
    EXPECT_EQ(Shown(program, "f1"), "rook_ww");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Done);
    // Each half raises its own box, the king's move opening the castling and the rook's move
    // closing it, in that order.
    ASSERT_EQ(watcher.Boxes.size(), 2u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Castling");
    EXPECT_EQ(watcher.Boxes[0].Text, "This move starts kingside castling");
    EXPECT_EQ(watcher.Boxes[1].Text, "This move ends kingside castling");
    EXPECT_EQ(watcher.Boxes[1].Icon, QMessageBox::Information);
}

TEST(ClickRoads, CompleteWhiteSetUpEndsWithSetupDone) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.Choose("mChessSetup");
    for (int slot = 1; slot <= 16; ++slot) {
        const char* square = WhiteStartSquare(slot);
        // Each slot is taken from the palette and then put on the white start square that
        // WhiteStartSquare gives for it.
        program.Click(PaletteObjectName(slot));
        program.ClickField(square);
        // The parsed square gives the column and row that State().Board is indexed by.
        const chess::Square at = chess::ParseField(square).value();
        EXPECT_EQ(program.fChess.State().Board(at.Col, at.Row).Piece,
                  (chess::Piece{chess::KindOfSlot(slot), chess::White}))
            << square;
        // Once its piece is placed, a slot's palette picture shows an empty dark picture instead.
        EXPECT_EQ(ShownPicture(program.Child<QLabel>(PaletteObjectName(slot))), "empty_b")
            << PaletteObjectName(slot);
    }
    // Only the sixteenth placement raises a box, the single "Setup done"; SetupCount ends at 17,
    // one past the last slot.
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Setup done");
    EXPECT_EQ(watcher.Boxes[0].Text, "You have successfully set up the white pieces!");
    EXPECT_EQ(program.fChess.State().SetupCount, 17);
    EXPECT_EQ(Shown(program, "d1"), "queen_ww");
}

TEST(ClickRoads, GamePositionCaptureIsFramedYellow) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    // The chooser is handed to the callback, which presses Select without changing the choice.
    program.fChess.SetPositionChooserDisplay(
        [](position::TfPosition& chooser) { chooser.btSelectClick(); }); // Opening I
    program.Choose("mChessGame");
    program.ClickField("f3"); // the white knight
    program.ClickField("e5"); // takes the black pawn
    // A capture is framed yellow, not green, and the black pawn still shows on e5 because the try
    // is only judged.
    EXPECT_EQ(FrameOn(program, 2), "field e5 #FFFF00");
    EXPECT_TRUE(watcher.Boxes.empty());
    EXPECT_EQ(Shown(program, "e5"), "pawn_bb");
}

TEST(Buttons, HintsWritesTheRulesOfTheSelectedPiece) {
    RunFolder folder;
    Program program;
    program.Choose("mChessBegin");
    // Hints need a selected piece, so the e2 pawn is selected before the button is pressed.
    program.ClickField("e2");
    program.Click("btHint");
    const auto* hint = program.Child<chess::qt::MemoBox>("edHint");
    EXPECT_EQ(hint->toPlainText(),
              "General rule: You may not capture your own pieces.\n"
              "The pawns can only move forward one square at a time, except for their very "
              "first move where they can move forward two squares. You may not jump over other "
              "pieces.");
    // A second press clears the text again, so the Hints button toggles.
    program.Click("btHint");
    EXPECT_EQ(hint->toPlainText(), "");
}

TEST(Buttons, ShowFramesTheKnightsTargets) {
    RunFolder folder;
    Program program;
    program.Choose("mChessBegin");
    // With the g1 knight selected, Show keeps frame 1 on the knight and puts its two targets f3
    // and h3 into frames 3 and 4; frame 5 stays hidden because there is no third target.
    program.ClickField("g1");
    program.Click("btShow");
    EXPECT_EQ(FrameOn(program, 1), "field g1 #0000FF");
    EXPECT_EQ(FrameOn(program, 3), "field f3 #00FF00");
    EXPECT_EQ(FrameOn(program, 4), "field h3 #00FF00");
    EXPECT_EQ(FrameOn(program, 5), "hidden");
}

} // namespace
