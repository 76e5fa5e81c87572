// SPDX-License-Identifier: GPL-3.0-or-later
// The five mode commands of the Chess menu, and Exit. Every mode command is one row of a
// table, run by one routine: texts and values first, then the pieces, the palette and the
// board.

#include <optional>

#include "chess/model/load_position.h"
#include "chess/model/notation.h"
#include "chess/window/board_edits.h"
#include "chess/window/palette.h"
#include "chess/window/training.h"
#include "common/translatable.h"
#include "position/sample_positions.h"

namespace chess {

// What a mode command does to the piece lists after its texts.
enum class PieceSetup {
    Unchanged,      // the lists keep their squares
    StartSquares,   // both sides on their start squares
    CastlingPieces, // only the user's king and rooks, on their start squares
    ChosenPosition, // the position the user chooses in the chooser
};

struct ModeCommand {
    TrainingMode Mode;
    ClickStep ClickState;
    bool Pawns; // the Pawns button is shown
    std::string_view Title;
    std::string_view First;  // the one-line instruction
    std::string_view Second; // the longer instruction
    std::string_view HintHeading;
    PieceSetup Pieces;
    bool DrawsPieces; // the board shows the lists' pieces; otherwise it is left empty
};

namespace {

constexpr ModeCommand SetupCommand{
    TrainingMode::Setup,
    ClickStep::Piece,
    true,
    QT_TRANSLATE_NOOP("Quorvane", "Chessboard setup."),
    QT_TRANSLATE_NOOP("Quorvane", "Try to set up the pieces on the chess board."),
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Click a piece and when it is highlighted (blue), click the field on the board, where "
        "you intend to place it. "
        "If the position is invalid, the field will be shown in red."),
    QT_TRANSLATE_NOOP("Quorvane", "Chessboard setup hints."),
    PieceSetup::StartSquares,
    false};

constexpr ModeCommand PiecesCommand{
    TrainingMode::Moves,
    ClickStep::Piece,
    false,
    QT_TRANSLATE_NOOP("Quorvane", "Chess pieces movements."),
    QT_TRANSLATE_NOOP("Quorvane", "Try to correctly move the chess pieces."),
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Click a piece and when it is highlighted (blue), click the field on the board, where "
        "you want to place it. "
        "Then, click the field, where you intend to move it. Valid moves are shown in green, "
        "invalid ones in red. "
        "Click the piece on the board to remove it."),
    QT_TRANSLATE_NOOP("Quorvane", "Chess pieces move hints."),
    PieceSetup::Unchanged,
    false};

constexpr ModeCommand CastlingCommand{
    TrainingMode::Castling,
    ClickStep::King,
    false,
    QT_TRANSLATE_NOOP("Quorvane", "The \"castling\" procedure."),
    QT_TRANSLATE_NOOP("Quorvane", "Try kingside or queenside castling."),
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Click the king and when it is highlighted (blue), click the field, where you intend to "
        "move it. "
        "Then do the same for one of the rooks. Valid moves are executed, invalid ones are "
        "shown in red. To "
        "restart, choose \"Castling\" in the \"Chess\" menu again. "),
    QT_TRANSLATE_NOOP("Quorvane", "Castling hints."),
    PieceSetup::CastlingPieces,
    true};

constexpr ModeCommand BeginCommand{
    TrainingMode::Begin,
    ClickStep::Piece,
    false,
    QT_TRANSLATE_NOOP("Quorvane", "Game opening moves."),
    QT_TRANSLATE_NOOP(
        "Quorvane", "Try the moves at the opening of the game. There are only 20 for each color!"),
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Click a piece and when it is highlighted (blue), click the field, where you intend to "
        "move it. "
        "Valid moves are shown in green, invalid ones in red. To unselect the piece, click it "
        "again. "),
    QT_TRANSLATE_NOOP("Quorvane", "Chess pieces move hints."),
    PieceSetup::StartSquares,
    true};

constexpr ModeCommand GameCommand{
    TrainingMode::Position,
    ClickStep::Piece,
    false,
    QT_TRANSLATE_NOOP("Quorvane", "Game position moves."),
    QT_TRANSLATE_NOOP("Quorvane", "Try the moves at a given position of the game."),
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Click a piece and when it is highlighted (blue), click the field, where you intend to "
        "move it. "
        "Valid moves are shown in green, valid moves with piece capture in yellow, invalid "
        "ones, including "
        "those, that would move/set the king into check, in red. To unselect the piece, click "
        "it again."),
    QT_TRANSLATE_NOOP("Quorvane", "Chess pieces move hints."),
    PieceSetup::ChosenPosition,
    true};

} // namespace

// The steps every mode command takes first: values, the Pawns button, the texts. Only the
// game position keeps the check tables, which it is about to fill.
void Training::StartMode(const ModeCommand& command) {
    state_.Mode = command.Mode;
    state_.ClickState = command.ClickState;
    state_.PaletteIndex = 0;
    if (command.Mode == TrainingMode::Setup) {
        state_.SetupCount = 0; // the set-up keeps the last clicked field
    } else {
        state_.SelField.reset();
    }
    view_.SetPawnsVisible(command.Pawns);
    view_.SetCaption(Caption::stTitle, command.Title);
    view_.ClearMemo(Memo::edInstructions);
    view_.ClearMemo(Memo::edInstructions2);
    view_.AddMemoText(Memo::edInstructions, command.First);
    view_.AddMemoText(Memo::edInstructions2, command.Second);
    view_.SetCaption(Caption::laHints, command.HintHeading);
    view_.ClearMemo(Memo::edHint);
    state_.HintCleared = true;
    if (command.Pieces != PieceSetup::ChosenPosition) state_.Tables.EmptyAll();
    view_.Report(outcome::ModeStarted{std::string(command.Title), std::string(command.First)});
}

// The game position's command goes on once the chooser closes.
void Training::RunModeCommand(const ModeCommand& command) {
    StartMode(command);
    if (command.Pieces == PieceSetup::ChosenPosition) {
        view_.ChoosePosition([this, &command](std::optional<PositionFields> chosen) {
            LoadChosenPosition(chosen);
            ShowPieces(command);
        });
        return;
    }
    SetPieces(command);
    ShowPieces(command);
}

// The piece lists of every command but the game position's.
void Training::SetPieces(const ModeCommand& command) {
    switch (command.Pieces) {
    case PieceSetup::Unchanged:
        break;
    case PieceSetup::StartSquares:
        SetStartSquares(state_.WhitePieces(), state_.BlackPieces());
        break;
    case PieceSetup::CastlingPieces:
        PlaceCastlingPieces();
        break;
    case PieceSetup::ChosenPosition: // set by LoadChosenPosition
        break;
    }
}

// The palette, then the board: the lists' pieces, or empty.
void Training::ShowPieces(const ModeCommand& command) {
    FillPalette(view_, state_.UserColor);
    if (command.DrawsPieces)
        DrawPieces(state_.Board, state_.WhitePieces(), state_.BlackPieces(), view_);
    else
        ClearBoard(state_.Board, view_);
}

// Only the user's king and rooks stand on their start squares; every other piece is off.
void Training::PlaceCastlingPieces() {
    TakeOffBoard(state_.WhitePieces());
    TakeOffBoard(state_.BlackPieces());
    TPieces& own = state_.UserPieces();
    const int backRow = BackRow(state_.UserColor);
    own[KingNumber] = {own[KingNumber].Kind, KingColumn, backRow};
    own[FirstRookNumber] = {own[FirstRookNumber].Kind, QueensideRookColumn, backRow};
    own[SecondRookNumber] = {own[SecondRookNumber].Kind, KingsideRookColumn, backRow};
}

// The chooser's choice, or its first position when there is none, becomes the piece squares
// and the six check tables.
void Training::LoadChosenPosition(std::optional<PositionFields> chosen) {
    if (!chosen) chosen = position::SelectPosition(position::OpeningI);
    LoadPosition(*chosen, state_.WhitePieces(), state_.BlackPieces(), state_.Tables);
}

void Training::mChessSetupClick() {
    RunModeCommand(SetupCommand);
}
void Training::mChessPiecesClick() {
    RunModeCommand(PiecesCommand);
}
void Training::mChessCastlingClick() {
    RunModeCommand(CastlingCommand);
}
void Training::mChessBeginClick() {
    RunModeCommand(BeginCommand);
}
void Training::mChessGameClick() {
    RunModeCommand(GameCommand);
}

void Training::mChessExitClick() {
    view_.CloseMainWindow();
}

} // namespace chess
