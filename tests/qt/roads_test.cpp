// SPDX-License-Identifier: GPL-3.0-or-later
// Whole roads through the real window, taken once with the mouse and once from the keyboard
// alone (the arrow keys move the board cursor, Space or Return clicks the picture under it):
// the opening try e2-e4, a castling in four clicks, a complete set-up, a capture and a pinned
// piece in game positions. The exercises are chosen from the menu either way.

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <optional>

#include "chess/model/notation.h"
#include "support/qt/board_keyboard.h"
#include "support/qt/qt_fixture.h"
#include "support/test_notation.h"

namespace {

using namespace qt_testing;

enum class Input { Mouse, Keyboard };

// The user's hand: clicks a field ("e4") or a palette slot with the mouse, or walks the board
// cursor there and presses Space.
class Hand {
  public:
    Hand(Program& program, Input input) : program_(program) {
        if (input == Input::Keyboard) keys_.emplace(program);
    }
    void Field(const char* name) {
        if (keys_)
            keys_->Click(name);
        else
            program_.ClickField(name);
    }
    void Palette(int slot) {
        if (keys_)
            keys_->Click("P" + std::to_string(slot));
        else
            program_.Click(PaletteObjectName(slot));
    }
    // The board keys, for the keyboard's own steps; nullptr for the mouse.
    const BoardKeyboard* Keys() const { return keys_ ? &*keys_ : nullptr; }

  private:
    Program& program_;
    std::optional<BoardKeyboard> keys_;
};

std::string Shown(const Program& program, const char* field) {
    return ShownPicture(program.Field(field)).toStdString();
}

// What stands on a field in the model: "white pawn", or "empty".
std::string Piece(const Program& program, const char* field) {
    const chess::TField& f = program.fChess.State().Board[chess::ParseField(field).value()];
    if (!f.Piece) return "empty";
    return std::string(chess::ColorName(f.Piece->Side)) + " " +
           std::string(chess::PieceName(f.Piece->Kind));
}

class Roads : public ::testing::TestWithParam<Input> {
  protected:
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;

    // Chooses the exercise from the menu, then hands the board to the input under test.
    Hand Start(const char* menuItem) {
        program.Choose(menuItem);
        return Hand(program, GetParam());
    }
    void ChooseInChooser(const char* radio) {
        program.fChess.SetPositionChooserDisplay([radio](position::TfPosition& chooser) {
            chooser.findChild<QRadioButton*>(QLatin1String(radio))->click();
            chooser.btSelectClick();
        });
    }
};

TEST_P(Roads, OpeningPawnFromE2ToE4) {
    Hand hand = Start("mChessBegin");
    hand.Field("e2");
    EXPECT_EQ(FrameOn(program, 1), "e2 #0000FF");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Field);

    if (const BoardKeyboard* keys = hand.Keys()) {
        keys->GoTo("e4");
        keys->Press(Qt::Key_Return); // Return clicks as Space does
    } else {
        hand.Field("e4");
    }
    EXPECT_EQ(FrameOn(program, 2), "e4 #00FF00");
    hand.Field("e5");
    EXPECT_EQ(FrameOn(program, 2), "e5 #FF0000");
    EXPECT_TRUE(watcher.Boxes.empty());
    EXPECT_EQ(Shown(program, "e2"), "pawn_ww");
    EXPECT_EQ(Shown(program, "e4"), "empty_w");
    EXPECT_EQ(Piece(program, "e2"), "white pawn");
    EXPECT_EQ(program.fChess.State().SelField, (chess::Square{5, 2}));

    hand.Field("e2"); // unselect
    EXPECT_EQ(FrameOn(program, 1), "hidden");
    EXPECT_EQ(FrameOn(program, 2), "hidden");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Piece);
}

TEST_P(Roads, WhiteKingsideCastlingInFourClicks) {
    Hand hand = Start("mChessCastling");
    for (const char* field : {"e1", "g1", "h1", "f1"})
        hand.Field(field);

    EXPECT_EQ(Shown(program, "e1"), "empty_b");
    EXPECT_EQ(Shown(program, "g1"), "king_wb");
    EXPECT_EQ(Shown(program, "h1"), "empty_w");
    EXPECT_EQ(Shown(program, "f1"), "rook_ww");
    EXPECT_EQ(Piece(program, "g1"), "white king");
    EXPECT_EQ(Piece(program, "f1"), "white rook");
    EXPECT_EQ(Piece(program, "e1"), "empty");
    EXPECT_EQ(Piece(program, "h1"), "empty");
    EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Done);
    ASSERT_EQ(watcher.Boxes.size(), 2u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Castling");
    EXPECT_EQ(watcher.Boxes[0].Text, "This move starts kingside castling");
    EXPECT_EQ(watcher.Boxes[1].Text, "This move ends kingside castling");
    EXPECT_EQ(watcher.Boxes[1].Icon, QMessageBox::Information);
}

// Every piece is taken from the palette; from the keyboard, a placed piece's palette picture
// still holds the cursor, and Space on it does what a click does: nothing.
TEST_P(Roads, CompleteWhiteSetUpEndsWithSetupDone) {
    Hand hand = Start("mChessSetup");
    for (int slot = 1; slot <= 16; ++slot) {
        hand.Palette(slot);
        EXPECT_EQ(program.fChess.State().PaletteIndex, slot);
        const char* square = WhiteStartSquare(slot);
        hand.Field(square);
        EXPECT_EQ(program.fChess.State().Board[chess::ParseField(square).value()].Piece,
                  (chess::Piece{chess::KindOfSlot(slot), chess::White}))
            << square;
        EXPECT_EQ(ShownPicture(program.Child<QLabel>(PaletteObjectName(slot))), "empty_b")
            << PaletteObjectName(slot);
        if (const BoardKeyboard* keys = hand.Keys(); keys && slot == 1) {
            keys->Click("P1"); // the king's picture, switched off once the king stands
            EXPECT_EQ(keys->CursorOn(), "P1");
            EXPECT_EQ(FrameOn(program, 1), "hidden");
            EXPECT_EQ(program.fChess.State().ClickState, chess::ClickStep::Piece);
        }
    }
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Setup done");
    EXPECT_EQ(watcher.Boxes[0].Text, "You have successfully set up the white pieces!");
    EXPECT_EQ(program.fChess.State().SetupCount, 16);
    EXPECT_EQ(Shown(program, "d1"), "queen_ww");
}

TEST_P(Roads, GamePositionCaptureIsFramedYellow) {
    ChooseInChooser("rbPosOp1");
    Hand hand = Start("mChessGame");
    hand.Field("f3"); // the white knight
    hand.Field("e5"); // takes the black pawn
    EXPECT_EQ(FrameOn(program, 2), "e5 #FFFF00");
    EXPECT_TRUE(watcher.Boxes.empty());
    EXPECT_EQ(Shown(program, "e5"), "pawn_bb");
}

TEST_P(Roads, PinnedKnightInMiddleGameTwoIsFramedRedWithItsBox) {
    ChooseInChooser("rbPosMid2");
    Hand hand = Start("mChessGame");
    ASSERT_EQ(Piece(program, "f6"), "black knight");
    hand.Field("f6");
    EXPECT_EQ(FrameOn(program, 1), "f6 #0000FF");
    hand.Field("d5");
    EXPECT_EQ(FrameOn(program, 2), "d5 #FF0000");
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Invalid move");
    EXPECT_EQ(watcher.Boxes[0].Text, "This move would put the black king into check!");
}

INSTANTIATE_TEST_SUITE_P(Inputs, Roads, ::testing::Values(Input::Mouse, Input::Keyboard),
                         [](const ::testing::TestParamInfo<Input>& tested) {
                             return tested.param == Input::Mouse ? "Mouse" : "Keyboard";
                         });

} // namespace
