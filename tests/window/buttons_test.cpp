// SPDX-License-Identifier: GPL-3.0-or-later
// The Hints, Show and Pawns buttons.

#include "support/training_fixture.h"

#include <tuple>

#include "chess/model/notation.h"
#include "chess/window/hint_texts.h"

using namespace chess;
using namespace testing_support;

namespace {

// Used where a second general sentence follows on the first line (Knight or KingCheck), while
// GeneralOne stands alone on that line; with a king or a knight selected in the opening, only the
// single rule remains.
const std::string General = "General rules: You may not capture your own pieces.";
const std::string GeneralOne = "General rule: You may not capture your own pieces.";
// Each piece below starts with a space, so the expected texts are built by plain concatenation
// with no separators.
const std::string Knight = " Except with the knight, you may not jump over other pieces.";
const std::string KingCheck = " You cannot move a piece, if this sets your king into check.";
const std::string Jump = " You may not jump over other pieces.";
const std::string PawnCapture = " Pawns can only capture one square diagonally in front of them.";
const std::string KingNever = " The king may never move himself into check.";
// Wraps PieceRule's text in a std::string so it can be joined to the other pieces with +.
std::string Rule(PieceKind kind) {
    return std::string(PieceRule(kind));
}

} // namespace

using Hints = TrainingTest;

// The hint texts per mode and selection, line by line.
TEST_F(Hints, TextPerModeAndSelection) {
    // One press of Hints in a given mode, with an optional board selection and palette choice set
    // up beforehand.
    struct Case {
        const char* Name;
        // Member pointer to the menu command that switches the training into the mode under test.
        void (Training::*Command)();
        int SelCol, SelRow; // 0, 0: nothing selected on the board
        int PaletteSlot;    // palette piece chosen in the piece-movement mode
        std::string Expected;
        int PaletteIndexAfter; // Hints leaves the palette choice as it is
    };
    // All cases share one fixture: every case first runs its mode command and then sets only what
    // it needs, so the order of the rows matters little.
    const Case cases[] = {
        {"begin, none", &Training::mChessBeginClick, 0, 0, 0, General + Knight + "\n", 0},
        {"begin, pawn", &Training::mChessBeginClick, 5, 2, 0,
         GeneralOne + "\n" + Rule(PieceKind::Pawn) + Jump, 0},
        {"begin, knight", &Training::mChessBeginClick, 2, 1, 0,
         GeneralOne + "\n" + Rule(PieceKind::Knight), 0},
        {"begin, rook", &Training::mChessBeginClick, 8, 8, 0,
         GeneralOne + "\n" + Rule(PieceKind::Rook) + Jump, 0},
        {"position, none", &Training::mChessGameClick, 0, 0, 0, General + Knight + KingCheck + "\n",
         0},
        {"position, king", &Training::mChessGameClick, 7, 1, 0,
         GeneralOne + "\n" + Rule(PieceKind::King) + Jump + KingNever, 0},
        {"position, pawn", &Training::mChessGameClick, 1, 2, 0,
         General + KingCheck + "\n" + Rule(PieceKind::Pawn) + Jump + PawnCapture, 0},
        {"position, knight", &Training::mChessGameClick, 2, 1, 0,
         General + KingCheck + "\n" + Rule(PieceKind::Knight), 0},
        {"moves, queen chosen", &Training::mChessPiecesClick, 0, 0, 2, Rule(PieceKind::Queen), 2},
        {"moves, nothing chosen", &Training::mChessPiecesClick, 0, 0, 0, "", 0},
        {"setup", &Training::mChessSetupClick, 0, 0, 0,
         "The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. "
         "The rooks go in the corners, then the knights next to them, followed by the bishops. "
         "The king is placed on the \"e\" column, the queen on the \"d\" column, with the rule "
         "saying that the queen always goes on her own matching color (white queen on white, "
         "black queen on black).",
         0},
        {"castling", &Training::mChessCastlingClick, 0, 0, 0,
         "Castling consists in moving the king two squares over to one side and then move the "
         "rook from that side's corner to right next to the king on the opposite side. For "
         "further details, please, see the Chess help text.",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (training.*c.Command)();
        // The selection is written straight into the state, bypassing the click handling, so only
        // the hint logic is exercised.
        if (c.SelCol != 0) state.SelField = Square{c.SelCol, c.SelRow};
        if (c.PaletteSlot) training.imPiecesClick(c.PaletteSlot);
        // Clears the log so that Heard holds only what the Hints press produces.
        view.ClearLog();
        training.btHintClick();
        EXPECT_EQ(view.HintText(), c.Expected);
        EXPECT_EQ(state.PaletteIndex, c.PaletteIndexAfter);
        ASSERT_EQ(view.Heard().size(), 1u);
        // rfind with position 0 is a starts-with test: the single spoken line must begin with
        // "hint ".
        EXPECT_EQ(view.Heard()[0].rfind("hint ", 0), 0u) << view.Heard()[0];
    }
}

// In the setup exercise, odd presses fill the box and even presses empty it, and HintCleared is
// true exactly after the even presses.
TEST_F(Hints, EachPressFillsOrEmptiesTheBox) {
    training.mChessSetupClick();
    for (int press = 1; press <= 4; ++press) {
        training.btHintClick();
        EXPECT_EQ(view.HintText().empty(), press % 2 == 0) << "press " << press;
        EXPECT_EQ(state.HintCleared, press % 2 == 0);
    }
}

// In the opening and position modes with nothing selected, the box still alternates between full
// and empty, yet HintCleared stays true after every press.
TEST_F(Hints, WithNothingSelectedTheLineCountDrivesTheToggle) {
    for (auto command : {&Training::mChessBeginClick, &Training::mChessGameClick}) {
        (training.*command)();
        // The mode is cast to int so gtest can print it in the trace.
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(state.Mode));
        for (int press = 1; press <= 4; ++press) {
            training.btHintClick();
            EXPECT_EQ(view.HintText().empty(), press % 2 == 0) << "press " << press;
            EXPECT_TRUE(state.HintCleared);
        }
    }
}

using Show = TrainingTest;

// Three pieces are counted as placed and palette slot 2 is chosen, so the test can check that Show
// completes the board, resets that choice and leaves SetupCount alone.
TEST_F(Show, FinishesTheSetUp) {
    training.mChessSetupClick();
    state.SetupCount = 3;
    training.imPiecesClick(2);
    training.btShowClick();
    EXPECT_EQ(PiecesOnBoard(), 32);
    // d1 holds the white queen and e8 the black king, as the setup hint text describes.
    EXPECT_EQ(PieceOn(4, 1), "queen w");
    EXPECT_EQ(PieceOn(5, 8), "king b");
    EXPECT_EQ(state.PaletteIndex, 0);
    EXPECT_FALSE(view.Frames[1].Visible);
    // After Show, every one of the 16 palette slots is disabled and shows the empty picture.
    for (int slot = 1; slot <= 16; ++slot) {
        EXPECT_FALSE(view.PaletteEnabled[slot]);
        EXPECT_EQ(view.PalettePictures[slot], NativePath("./res/empty_b.jpg"));
    }
    // Show does not touch the setup count: it stays at the 3 set above and is not raised to 32.
    EXPECT_EQ(state.SetupCount, 3);
    EXPECT_EQ(state.ClickState, ClickStep::Field);
}

// Show castles both sides at once; the user's colour decides which side castles kingside, and the
// black side does the opposite.
TEST_F(Show, ShowsBothSidesCastled) {
    struct Case {
        void (Training::*Colour)();
        std::vector<std::pair<int, int>> Kings, Rooks; // white then black
        const char* Text;
    };
    const Case cases[] = {
        {&Training::mOptionsColorWhiteClick,
         {{7, 1}, {3, 8}},
         {{1, 1}, {6, 1}, {4, 8}, {8, 8}},
         "Showing kingside castling with white pieces and queenside castling with black "
         "pieces..."},
        {&Training::mOptionsColorBlackClick,
         {{3, 1}, {7, 8}},
         {{4, 1}, {8, 1}, {1, 8}, {6, 8}},
         "Showing queenside castling with white pieces and kingside castling with black "
         "pieces..."},
    };
    for (const Case& c : cases) {
        (training.*c.Colour)();
        training.mChessCastlingClick();
        training.btShowClick();
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(PiecesOnBoard(), 6);
        EXPECT_EQ(PieceOn(c.Kings[0].first, c.Kings[0].second), "king w");
        EXPECT_EQ(PieceOn(c.Kings[1].first, c.Kings[1].second), "king b");
        // The first two rook fields are white and the last two black, following the order of the
        // Rooks list.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(PieceOn(c.Rooks[i].first, c.Rooks[i].second), i < 2 ? "rook w" : "rook b");
        EXPECT_EQ(view.HintText(), c.Text);
        // Show leaves HintCleared false, so the next Hints press counts as emptying the box.
        EXPECT_FALSE(state.HintCleared);
        EXPECT_EQ(state.ClickState, ClickStep::Done);
        training.btHintClick(); // the next Hints press empties the box
        EXPECT_EQ(view.HintText(), "");
    }
}

// With nothing selected in the opening, Show produces no log entries at all.
TEST_F(Show, DoesNothingWithoutASelectedPiece) {
    training.mChessBeginClick();
    view.ClearLog();
    training.btShowClick();
    EXPECT_TRUE(view.Log.empty());
}

using Pawns = TrainingTest;

// Runs once per colour: White fills row 2 and Black fills row 7, and the pawn slots 9 to 16 are
// then disabled and blanked.
TEST_F(Pawns, PlacesTheUsersEightPawns) {
    for (auto colour : {&Training::mOptionsColorWhiteClick, &Training::mOptionsColorBlackClick}) {
        (training.*colour)();
        training.mChessSetupClick();
        training.imPiecesClick(1);
        training.btPawnsClick();
        const bool white = state.UserColor == White;
        SCOPED_TRACE(white ? "white" : "black");
        const int row = white ? 2 : 7;
        for (int c = 1; c <= 8; ++c)
            EXPECT_EQ(PieceOn(c, row), std::string("pawn ") + (white ? 'w' : 'b'));
        // Only the a-field picture is checked as a sample of the redrawn row.
        EXPECT_EQ(view.FieldPictures[FieldNumber(1, row)],
                  white ? NativePath("./res/pawn_ww.jpg") : NativePath("./res/pawn_bb.jpg"));
        for (int slot = 9; slot <= 16; ++slot) {
            EXPECT_FALSE(view.PaletteEnabled[slot]);
            EXPECT_EQ(view.PalettePictures[slot],
                      white ? NativePath("./res/empty_b.jpg") : NativePath("./res/empty_w.jpg"));
        }
        // Slot 1, a piece slot, stays enabled, so the user can go on placing pieces.
        EXPECT_TRUE(view.PaletteEnabled[1]);
        EXPECT_EQ(state.SetupCount, 8);
        EXPECT_EQ(state.PaletteIndex, 0);
        // Pawns leaves the click state at Piece, so the next click is expected on the palette.
        EXPECT_EQ(state.ClickState, ClickStep::Piece);
        EXPECT_FALSE(view.Frames[1].Visible);
        EXPECT_TRUE(view.Messages.empty());
    }
}

// Pawns counts only the pawns it adds, so the count never runs ahead of the board.
TEST_F(Pawns, CountsOnlyPawnsThatWereNotThereYet) {
    // One white pawn on c2 is placed and counted by hand; Pawns then adds only the 7 missing ones,
    // giving 1 + 7 = 8.
    training.mChessSetupClick();
    state.Board(3, 2).Piece = Piece{PieceKind::Pawn, White}; // as if placed by hand and counted
    state.SetupCount = 1;
    training.btPawnsClick();
    EXPECT_EQ(state.SetupCount, 8);
    // A second press finds all 8 pawns already there and adds nothing, so the count stays 8.
    training.btPawnsClick();
    EXPECT_EQ(state.SetupCount, 8);
}

namespace {

// The frames Show drew, from frame 3 on, as "field colour" lines.
std::vector<std::string> TargetFrames(const RecordingView& view) {
    // Frames 1 and 2 hold the selection and the invalid-move mark; the target frames start at 3
    // and are read until the first hidden one, so a gap would cut the list short.
    std::vector<std::string> frames;
    for (int f = 3; f <= 32 && view.Frames[f].Visible; ++f)
        frames.push_back(Describe(view.Frames[f].Where) + " " + Describe(view.Frames[f].Colour));
    return frames;
}

// Builds the "field N" prefix in the same form that the expected frame lines are compared against.
std::string F(int col, int row) {
    return "field " + std::to_string(FieldNumber(col, row));
}

} // namespace

TEST_F(Show, FramesTheKnightsTargetsInTheOpening) {
    training.mChessBeginClick();
    state.SelField = Square{7, 1};
    // Frame 1 marks the selected knight and frame 2 an earlier invalid target, so the test can
    // check which of them Show keeps.
    view.ShowFrame(1, FieldPicture(7, 1), FrameMark::Selected);
    view.ShowFrame(2, FieldPicture(7, 3), FrameMark::InvalidMove);
    training.btShowClick();
    EXPECT_EQ(TargetFrames(view),
              (std::vector<std::string>{F(6, 3) + " #00FF00", F(8, 3) + " #00FF00"}));
    EXPECT_TRUE(view.Frames[1].Visible);
    // Show hides the invalid-move frame but leaves the selection frame visible.
    EXPECT_FALSE(view.Frames[2].Visible);
}

// White queen on d4 with black pawns on d6 and f6 and a black rook on d2; green marks straight
// moves, #00FA9A diagonal ones, yellow captures and red a move the table forbids.
TEST_F(Show, ColoursTheQueensTargetsByKind) {
    training.mChessPiecesClick();
    TBoard& board = state.Board;
    board(4, 4).Piece = Piece{PieceKind::Queen, White};
    for (auto [col, row, kind] :
         {std::tuple{4, 6, PieceKind::Pawn}, {6, 6, PieceKind::Pawn}, {4, 2, PieceKind::Rook}})
        board(col, row).Piece = Piece{kind, Black};
    state.Tables.WhiteCheck2()[1] = {PieceKind::Queen, 4, 4, 5, 4}; // d4 to e4 exposes the king
    state.SelField = Square{4, 4};
    training.btShowClick();
    const std::vector<std::string> frames = TargetFrames(view);
    // Finds the frame line for the field and returns its last 7 characters, the "#RRGGBB" colour;
    // it returns "none" when the field has no frame.
    auto colourOf = [&](int col, int row) {
        for (const auto& f : frames)
            if (f.rfind(F(col, row) + " ", 0) == 0) return f.substr(f.size() - 7);
        return std::string("none");
    };
    EXPECT_EQ(colourOf(5, 4), "#FF0000"); // forbidden, on its field
    EXPECT_EQ(colourOf(6, 4), "#00FF00"); // straight
    EXPECT_EQ(colourOf(4, 6), "#FFFF00"); // capture straight ahead
    EXPECT_EQ(colourOf(4, 7), "none");    // behind the captured pawn
    EXPECT_EQ(colourOf(4, 2), "#FFFF00");
    EXPECT_EQ(colourOf(5, 5), "#00FA9A"); // diagonal
    EXPECT_EQ(colourOf(6, 6), "#FFFF00"); // capture on a diagonal
    EXPECT_EQ(colourOf(1, 1), "#00FA9A");
    // Straight: d5, d6, d3, d2, c4 to a4 and e4 to h4 make 11; diagonal: e5, f6, c5 to a7, e3 to
    // g1 and c3 to a1 make 11; 22 in total.
    EXPECT_EQ(frames.size(), 22u);
}

// With f1, g1 and f2 cleared, the king on e1 gets three frames: f1 in green, f2 in red because the
// check table forbids it, and the castling field g1 in #00FA9A.
TEST_F(Show, FramesTheCastlingTargetAndATableForbiddenKingField) {
    training.mChessBeginClick();
    TBoard& board = state.Board;
    for (int col : {6, 7})
        board(col, 1).Piece.reset();                               // f1, g1 free
    board(6, 2).Piece.reset();                                     // f2 free
    state.Tables.WhiteCheck()[1] = {6, 2, PieceKind::Queen, 8, 4}; // the king must not enter f2
    state.SelField = Square{5, 1};
    training.btShowClick();
    EXPECT_EQ(TargetFrames(view),
              (std::vector<std::string>{F(6, 1) + " #00FF00", F(6, 2) + " #FF0000",
                                        F(7, 1) + " #00FA9A"}));
}
