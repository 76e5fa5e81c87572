// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the five mode commands, the palette, the options and the help commands.

#include "support/training_fixture.h"

#include "chess/model/notation.h"

using namespace chess;
using namespace testing_support;

using Startup = TrainingTest;

// The expectations describe the state the fixture leaves after start-up: the piece-movement mode,
// White as the user's colour, no palette choice, no set-up count, no selected field and an empty
// board.
TEST_F(Startup, StartsInThePieceMovementMode) {
    EXPECT_EQ(state.Mode, TrainingMode::Moves);
    EXPECT_EQ(state.ClickState, ClickStep::Piece);
    EXPECT_EQ(state.UserColor, White);
    EXPECT_TRUE(state.HintCleared);
    // Adding the two counts checks both in one line; the sum is zero for both only if neither can
    // be negative.
    EXPECT_EQ(state.PaletteIndex + state.SetupCount, 0);
    EXPECT_EQ(state.SelField, std::nullopt);
    EXPECT_EQ(PiecesOnBoard(), 0);
    // Slots 1 to 16 of each side hold the kind KindOfSlot gives that slot, and no white piece
    // starts on a board field; the black pieces' positions are not checked here.
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(state.WhitePieces()[k].Kind, KindOfSlot(k));
        EXPECT_EQ(state.BlackPieces()[k].Kind, KindOfSlot(k));
        EXPECT_FALSE(TBoard::OnBoard(state.WhitePieces()[k].Col, state.WhitePieces()[k].Row));
    }
    // Field 1 is a1 and field 57 is a8, since field numbers run in rows of eight from a1: (8 - 1)
    // * 8 + 1 = 57. Palette slot 1 holds the king and slot 16 a pawn.
    EXPECT_EQ(view.FieldPictures[1], NativePath("./res/empty_b.jpg"));
    EXPECT_EQ(view.FieldPictures[57], NativePath("./res/empty_w.jpg"));
    EXPECT_EQ(view.PalettePictures[1], NativePath("./res/king_wb.jpg"));
    EXPECT_EQ(view.PalettePictures[16], NativePath("./res/pawn_wb.jpg"));
    EXPECT_EQ(view.Captions[Caption::stTitle], "Chess pieces movements.");
    EXPECT_FALSE(view.PawnsVisible);
    // No frame of any number is left visible by start-up.
    EXPECT_FALSE(AnyFrameVisible());
}

// A view and a Training of their own let the failing path be set before FormCreate runs.
TEST_F(Startup, AMissingPictureStopsStartUpAtThatLoad) {
    RecordingView bare;
    bare.FailingPaths = {NativePath("./res/empty_b.jpg")};
    Training t(bare);
    // FormCreate stops with FileLoadError at the failed load, and because that load is the last
    // log line, no picture after it was tried.
    EXPECT_THROW(t.FormCreate(), FileLoadError);
    // The first field picture tried is a1, which is dark.
    EXPECT_EQ(bare.Log.back(),
              "LoadPicture field 1 " + NativePath("./res/empty_b.jpg") + " FAILED");
}

using ModeCommands = TrainingTest;

// What every mode command sets up, run from a state that differs in every field.
TEST_F(ModeCommands, EachCommandStartsItsModeFromScratch) {
    struct Case {
        void (Training::*Command)();
        TrainingMode Mode;
        ClickStep ClickState;
        bool Pawns;
        const char* Title;
        int Pieces;
    };
    const Case cases[] = {
        {&Training::mChessSetupClick, TrainingMode::Setup, ClickStep::Piece, true,
         "Chessboard setup.", 0},
        {&Training::mChessPiecesClick, TrainingMode::Moves, ClickStep::Piece, false,
         "Chess pieces movements.", 0},
        {&Training::mChessCastlingClick, TrainingMode::Castling, ClickStep::King, false,
         "The \"castling\" procedure.", 3},
        {&Training::mChessBeginClick, TrainingMode::Begin, ClickStep::Piece, false,
         "Game opening moves.", 32},
        {&Training::mChessGameClick, TrainingMode::Position, ClickStep::Piece, false,
         "Game position moves.", 31},
    };
    // Before each command, every value the command must reset is set to something else: palette
    // choice, selected field, set-up count, hint flag, a check-table entry, frame 7 and a line in
    // the hint memo.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        state.PaletteIndex = 5;
        state.SelField = Square{3, 3};
        state.SetupCount = 9;
        state.HintCleared = false;
        state.Tables.WhiteCheck()[1] = {1, 1, PieceKind::Rook, 2, 2};
        view.ShowFrame(7, FieldPicture(1, 1), FrameMark::ForbiddenTarget);
        view.AddMemoText(Memo::edHint, "old hint");

        (training.*c.Command)();

        EXPECT_EQ(state.Mode, c.Mode);
        EXPECT_EQ(state.ClickState, c.ClickState);
        EXPECT_EQ(state.PaletteIndex, 0);
        // Only the set-up resets SetupCount, and only the set-up keeps the selected field; every
        // other mode keeps the count at 9 and clears the selection.
        const bool setup = c.Mode == TrainingMode::Setup;
        EXPECT_EQ(state.SetupCount, setup ? 0 : 9);
        // the set-up keeps the last field
        EXPECT_EQ(state.SelField, setup ? std::optional(Square{3, 3}) : std::nullopt);
        EXPECT_EQ(view.PawnsVisible, c.Pawns);
        EXPECT_EQ(view.Captions[Caption::stTitle], c.Title);
        // The old hint line is gone and HintCleared is back to true after every command.
        EXPECT_EQ(view.MemoLineCount(Memo::edHint), 0);
        EXPECT_TRUE(state.HintCleared);
        EXPECT_FALSE(state.Tables.WhiteCheck()[1].InUse());
        EXPECT_FALSE(AnyFrameVisible());
        EXPECT_EQ(PiecesOnBoard(), c.Pieces);
        // Every one of the 16 palette slots is enabled again, whatever the mode.
        for (int slot = 1; slot <= 16; ++slot)
            EXPECT_TRUE(view.PaletteEnabled[slot]);
    }
}

// Only the first eight log lines are compared, so the board and palette loads that follow the
// texts may come after them unchecked.
TEST_F(ModeCommands, WritesTheTextsInOrderEachInOnePiece) {
    view.ClearLog();
    training.mChessCastlingClick();
    const std::vector<std::string> expected = {
        "SetPawnsVisible off",
        "SetCaption The \"castling\" procedure.",
        "ClearMemo edInstructions",
        "ClearMemo edInstructions2",
        "AddMemoText edInstructions Try kingside or queenside castling.",
        "AddMemoText edInstructions2 Click the king and when it is highlighted (blue), click the "
        "field, where "
        "you intend to move it. Then do the same for one of the rooks. Valid moves are executed, "
        "invalid ones are shown in red. To restart, choose \"Castling\" in the \"Chess\" menu "
        "again. ",
        "SetCaption Castling hints.",
        "ClearMemo edHint",
    };
    // ASSERT_GE ends the test before the slice below could run past the end of a short log.
    ASSERT_GE(view.Log.size(), expected.size());
    // begin() + 8 matches the eight expected lines; each memo text must arrive as one AddMemoText
    // line, not split.
    EXPECT_EQ(std::vector<std::string>(view.Log.begin(), view.Log.begin() + 8), expected);
}

// For White, castling puts the king on e1 (5, 1) and rooks on a1 and h1; field 5 is e1, so its
// picture is the white king's.
TEST_F(ModeCommands, CastlingSetsUpTheUsersKingAndRooks) {
    training.mChessCastlingClick();
    EXPECT_EQ(PieceOn(5, 1), "king w");
    EXPECT_EQ(PieceOn(1, 1), "rook w");
    EXPECT_EQ(PieceOn(8, 1), "rook w");
    EXPECT_EQ(view.FieldPictures[5], NativePath("./res/king_wb.jpg"));

    // The colour command ends with the board for Black: still 3 pieces, now on row 8, and the
    // click step back to King.
    training.mOptionsColorBlackClick(); // restarts the castling mode for Black
    EXPECT_EQ(PiecesOnBoard(), 3);
    EXPECT_EQ(PieceOn(5, 8), "king b");
    EXPECT_EQ(PieceOn(1, 8), "rook b");
    EXPECT_EQ(PieceOn(8, 8), "rook b");
    EXPECT_EQ(state.ClickState, ClickStep::King);
}

// With Black as the user, the opening board keeps White on rows 1 and 2 and Black on rows 7 and 8;
// only the palette switches to the black pieces.
TEST_F(ModeCommands, OpeningShowsTheStartPositionAndTheUsersPalette) {
    training.mOptionsColorBlackClick();
    training.mChessBeginClick();
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(PieceOn(c, 2), "pawn w");
        EXPECT_EQ(PieceOn(c, 7), "pawn b");
        for (int r = 3; r <= 6; ++r)
            EXPECT_EQ(PieceOn(c, r), "");
    }
    EXPECT_EQ(PieceOn(4, 1), "queen w");
    EXPECT_EQ(PieceOn(5, 8), "king b");
    // FieldNumber(4, 8) is (8 - 1) * 8 + 4 = 60, the field d8, where the black queen stands.
    EXPECT_EQ(view.FieldPictures[FieldNumber(4, 8)], NativePath("./res/queen_bb.jpg"));
    EXPECT_EQ(view.PalettePictures[2], NativePath("./res/queen_bw.jpg"));
    EXPECT_EQ(view.PalettePictures[9], NativePath("./res/pawn_bw.jpg"));
}

TEST_F(ModeCommands, GamePositionLoadsTheChosenPosition) {
    // The choice is made before the command because the command itself opens the chooser and reads
    // it.
    view.SelectInChooser(position::EndgameII);
    view.ClearLog();
    training.mChessGameClick();
    // ChooserShown counts how often the chooser opened: once per game-position command.
    EXPECT_EQ(view.ChooserShown, 1);
    EXPECT_EQ(PiecesOnBoard(), 11);
    EXPECT_EQ(PieceOn(3, 2), "rook b");
    // The chosen position also fills the check and checkmate tables, which the later reset must
    // empty.
    EXPECT_TRUE(state.Tables.BlackCheckmate()[1].InUse());
    EXPECT_EQ(state.Tables.WhiteCheck()[2].FieldCol, 2);
    // The chooser opens after the texts are written and before the board is drawn.
    const auto chooser = std::find(view.Log.begin(), view.Log.end(), "ChoosePosition");
    const auto hint = std::find(view.Log.begin(), view.Log.end(), "ClearMemo edHint");
    const auto palette = std::find(view.Log.begin(), view.Log.end(), "SetPaletteEnabled 1 on");
    EXPECT_LT(hint, chooser);
    EXPECT_LT(chooser, palette);

    // Any other mode command empties the tables again.
    training.mChessPiecesClick();
    // All eight entries of each of the three tables are empty after the movements command.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FALSE(state.Tables.WhiteCheck()[k].InUse());
        EXPECT_FALSE(state.Tables.BlackCheck()[k].InUse());
        EXPECT_FALSE(state.Tables.BlackCheckmate()[k].InUse());
    }
}

// The chooser is never given a choice here; the position loaded has 31 pieces, d2 empty and a
// white pawn on e4.
TEST_F(ModeCommands, AChooserClosedBeforeAnyChoiceLoadsOpeningI) {
    training.mChessGameClick(); // the substitute's fields hold Opening I until a choice
    EXPECT_EQ(PiecesOnBoard(), 31);
    EXPECT_EQ(PieceOn(4, 2), "");
    EXPECT_EQ(PieceOn(5, 4), "pawn w");
}

// The exit command closes the main window through the view.
TEST_F(ModeCommands, ExitClosesTheMainWindow) {
    training.mChessExitClick();
    EXPECT_TRUE(view.MainWindowClosed);
}

using Palette = TrainingTest;

// Each row gives the mode, the click step forced before the palette click, the slot clicked,
// whether the click counts, and the step after it. In the set-up a counted click moves to the
// Field step from either step; in the movements it counts only at the Piece step; castling,
// opening and position ignore the palette.
TEST_F(Palette, PieceClickPerModeAndState) {
    struct Case {
        void (Training::*Command)();
        ClickStep ClickStateBefore;
        int Slot;
        bool Counts;
        ClickStep ClickStateAfter;
    };
    const Case cases[] = {
        {&Training::mChessSetupClick, ClickStep::Piece, 2, true, ClickStep::Field},
        {&Training::mChessSetupClick, ClickStep::Field, 2, true, ClickStep::Field},
        {&Training::mChessPiecesClick, ClickStep::Piece, 13, true, ClickStep::Piece},
        {&Training::mChessPiecesClick, ClickStep::Field, 13, false, ClickStep::Field},
        {&Training::mChessCastlingClick, ClickStep::King, 1, false, ClickStep::King},
        {&Training::mChessBeginClick, ClickStep::Piece, 1, false, ClickStep::Piece},
        {&Training::mChessGameClick, ClickStep::Piece, 1, false, ClickStep::Piece},
    };
    for (const Case& c : cases) {
        (training.*c.Command)();
        // The trace is built after the command so it can name the mode the command set.
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(state.Mode) << ", step "
                                        << static_cast<int>(c.ClickStateBefore));
        // Forcing the step after the command overrides whatever step the command chose.
        state.ClickState = c.ClickStateBefore;
        view.AddMemoText(Memo::edHint, "hint");
        state.HintCleared = false;
        training.imPiecesClick(c.Slot);
        EXPECT_EQ(state.PaletteIndex, c.Counts ? c.Slot : 0);
        EXPECT_EQ(state.ClickState, c.ClickStateAfter);
        EXPECT_EQ(view.Frames[1].Visible, c.Counts);
        if (c.Counts) {
            EXPECT_EQ(view.Frames[1].Where, PalettePicture(c.Slot));
            EXPECT_EQ(view.Frames[1].Colour, Blue);
        }
        // Only a counted click in the movements mode empties the hint memo and sets HintCleared
        // back to true.
        const bool clearsHint = c.Counts && state.Mode == TrainingMode::Moves;
        EXPECT_EQ(view.MemoLineCount(Memo::edHint) == 0, clearsHint);
        EXPECT_EQ(state.HintCleared, clearsHint);
    }
}

// A second click on the slot already chosen writes nothing to the log and leaves the hint in
// place.
TEST_F(Palette, ClickingTheChosenPieceAgainChangesNothing) {
    training.imPiecesClick(2);
    view.AddMemoText(Memo::edHint, "hint");
    view.ClearLog();
    training.imPiecesClick(2);
    EXPECT_TRUE(view.Log.empty());
    EXPECT_EQ(view.MemoLineCount(Memo::edHint), 1);

    // In the set-up a different slot replaces the choice, and frame 1 follows it to the new
    // palette picture.
    training.mChessSetupClick();
    training.imPiecesClick(2);
    training.imPiecesClick(1); // the frame moves from the queen to the king
    EXPECT_EQ(state.PaletteIndex, 1);
    EXPECT_EQ(view.Frames[1].Where, PalettePicture(1));
}

// The palette map is emptied so that count() can show which slots the fill reached; slot 5's
// picture fails, slot 4 is enabled and slot 5 never is.
TEST_F(Palette, AMissingPieceStopsFillingAtThatSlot) {
    view.FailingPaths = {NativePath("./res/knight_wb.jpg")};
    view.PaletteEnabled.clear();
    EXPECT_THROW(training.mChessBeginClick(), FileLoadError);
    EXPECT_TRUE(view.PaletteEnabled[4]);
    EXPECT_FALSE(view.PaletteEnabled.count(5));
    // The exception leaves the mode set, as it was written before the palette load.
    EXPECT_EQ(state.Mode, TrainingMode::Begin); // the mode and texts set before the load stay
}

using Options = TrainingTest;

// The two colour marks are set so that exactly one is on, and palette slot 1 shows the king of the
// chosen colour.
TEST_F(Options, ColourCommandsSetTheMarksAndThePalette) {
    training.mOptionsColorBlackClick();
    EXPECT_TRUE(view.Marks[OptionItem::mOptionsColorBlack]);
    EXPECT_FALSE(view.Marks[OptionItem::mOptionsColorWhite]);
    EXPECT_EQ(state.UserColor, Black);
    EXPECT_EQ(view.PalettePictures[1], NativePath("./res/king_bw.jpg"));
    training.mOptionsColorWhiteClick();
    EXPECT_TRUE(view.Marks[OptionItem::mOptionsColorWhite]);
    EXPECT_FALSE(view.Marks[OptionItem::mOptionsColorBlack]);
    EXPECT_EQ(state.UserColor, White);
    EXPECT_EQ(view.PalettePictures[1], NativePath("./res/king_wb.jpg"));
}

// In the opening, a colour change keeps all 32 pieces, the mode and the visible selection frame.
TEST_F(Options, ColourChangeKeepsTheOpeningBoard) {
    training.mChessBeginClick();
    view.ShowFrame(1, FieldPicture(5, 2), FrameMark::Selected);
    training.mOptionsColorBlackClick();
    EXPECT_EQ(PiecesOnBoard(), 32);
    EXPECT_EQ(state.Mode, TrainingMode::Begin);
    EXPECT_TRUE(view.Frames[1].Visible);
}

// In the set-up and the movements, a colour command clears the board, frames, palette choice,
// selection and click step even when the colour stays the same; SetupCount returns to 0 only in
// the set-up.
TEST_F(Options, ColourChangeRestartsSetUpAndPieceMovementSelection) {
    for (auto command : {&Training::mChessSetupClick, &Training::mChessPiecesClick}) {
        (training.*command)();
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(state.Mode));
        state.Board(5, 4).Piece = Piece{PieceKind::Queen, White};
        state.PaletteIndex = 2;
        state.SelField = Square{5, 4};
        state.ClickState = ClickStep::Field;
        state.SetupCount = 7;
        view.ShowFrame(1, PalettePicture(2), FrameMark::Selected);
        training.mOptionsColorWhiteClick(); // also when the colour does not change
        EXPECT_EQ(PiecesOnBoard(), 0);
        EXPECT_FALSE(AnyFrameVisible());
        EXPECT_EQ(state.PaletteIndex, 0);
        EXPECT_EQ(state.SelField, std::nullopt);
        EXPECT_EQ(state.ClickState, ClickStep::Piece);
        EXPECT_EQ(state.SetupCount, state.Mode == TrainingMode::Setup ? 0 : 7);
    }
}

// The info-messages command toggles its mark on each call; the error-messages command sets its own
// mark and leaves the info mark as it was.
TEST_F(Options, MessageSwitchesToggle) {
    training.mOptionsMessClick();
    EXPECT_TRUE(view.Marks[OptionItem::mOptionsMess]);
    training.mOptionsMessClick();
    EXPECT_FALSE(view.Marks[OptionItem::mOptionsMess]);
    training.mOptionsErrorsClick();
    EXPECT_TRUE(view.Marks[OptionItem::mOptionsErrors]);
    EXPECT_FALSE(view.Marks[OptionItem::mOptionsMess]);
}

using HelpCommands = TrainingTest;

// Any help command on a visible help window only hides it, keeping the previous title and file; on
// a hidden one it sets the title and file and shows it.
TEST_F(HelpCommands, ShowOrHideTheHelpWindow) {
    training.mHelpQuickClick();
    EXPECT_TRUE(view.HelpIsVisible);
    EXPECT_EQ(view.HelpTitle, "\"Quorvane\" quick start.");
    EXPECT_EQ(view.HelpFile, "quick.txt");

    training.mHelpChessClick(); // visible: only hides
    EXPECT_FALSE(view.HelpIsVisible);
    EXPECT_EQ(view.HelpFile, "quick.txt");

    training.mHelpChessClick();
    EXPECT_EQ(view.HelpTitle, "Chess game help.");
    EXPECT_EQ(view.HelpFile, "chess.txt");
    view.CloseHelp();
    training.mHelpHelpClick();
    EXPECT_EQ(view.HelpTitle, "\"Quorvane\" help.");
    EXPECT_EQ(view.HelpFile, "help.txt");
}

// The title is set before the file is loaded, so it stays after the failed load while the window
// remains hidden.
TEST_F(HelpCommands, AMissingHelpFileLeavesTheWindowHidden) {
    view.FailingPaths = {"chess.txt"};
    EXPECT_THROW(training.mHelpChessClick(), FileLoadError);
    EXPECT_FALSE(view.HelpIsVisible);
    EXPECT_EQ(view.HelpTitle, "Chess game help.");
}

// A set info-messages mark switches information messages off, as Switches does; the About box is
// still shown as an information message, with lines separated by \r\n.
TEST_F(HelpCommands, AboutIsShownEvenWithInfoMessagesOff) {
    view.Marks[OptionItem::mOptionsMess] = true;
    training.mHelpAboutClick();
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Caption, "About \"Quorvane\"");
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::Information);
    EXPECT_EQ(view.Messages[0].Text,
              "Interactive absolute beginners introduction to chess:\r\n"
              "Learn how to set up the chess board and how to move the chess pieces.\r\n\r\n"
              "Version 1.0");
}
