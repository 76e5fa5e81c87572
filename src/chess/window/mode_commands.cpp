// Start-up and the five mode commands of the Chess menu, and Exit.

#include "chess/model/load_position.h"
#include "chess/model/notation.h"
#include "chess/window/display.h"
#include "chess/window/messages.h"
#include "chess/window/palette.h"
#include "chess/window/training.h"
#include "position/sample_positions.h"

namespace chess {

// What one mode command writes: its values and its texts.
struct Training::ModeTexts {
    std::string_view Mode;
    std::string_view ClickState;
    bool Pawns;
    std::string_view Title;
    std::string_view First;
    std::string_view Second;
    std::string_view HintHeading;
};

void Training::FormCreate() {
    // The 32 frames already exist, hidden, in the view; the palette pictures too.
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            state_.Board(c, r).Image = FieldPicture(c, r);
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            TField& field = state_.Board(c, r);
            field.Color = FieldColor(c, r);
            field.Piece.clear();
            view_.LoadPicture(field.Image, EmptyFieldPath(field.Color));
        }
    for (int k = 1; k <= 16; ++k) {
        state_.WhitePieces[k] = {std::string(PaletteNames[k]), 0, 0};
        state_.BlackPieces[k] = {std::string(PaletteNames[k]), 0, 0};
    }
    state_.HintCleared = true;
    state_.UserColor = 'w';
    mChessPiecesClick();
}

void Training::StartMode(const ModeTexts& texts) {
    state_.Mode = texts.Mode;
    state_.ClickState = texts.ClickState;
    state_.PaletteIndex = 0;
    if (texts.Mode == "setup") {
        state_.SetupCount = 0;
    } else {
        state_.SelCol = 0;
        state_.SelRow = 0;
    }
    view_.SetPawnsVisible(texts.Pawns);
    view_.SetCaption(Caption::stTitle, texts.Title);
    view_.ClearMemo(Memo::edInstructions);
    view_.ClearMemo(Memo::edInstructions2);
    view_.AddMemoText(Memo::edInstructions, texts.First);
    view_.AddMemoText(Memo::edInstructions2, texts.Second);
    view_.SetCaption(Caption::laHints, texts.HintHeading);
    view_.ClearMemo(Memo::edHint);
    state_.HintCleared = true;
    if (texts.Mode != "position") state_.EmptyCheckTables();
}

void Training::mChessSetupClick() {
    static const ModeTexts texts{
        "setup",
        "piece",
        true,
        "Chessboard setup.",
        "Try to set up the pieces on the chess board.",
        "Click a piece and when it is highlighted (blue), click the field on the board, where "
        "you intend to place it. "
        "If the position is invalid, the field will be shown in red.",
        "Chessboard setup hints."};
    StartMode(texts);
    SetStartSquares(state_.WhitePieces, state_.BlackPieces);
    FillPalette(view_, state_.UserColor);
    ClearBoard(state_.Board, view_);
}

void Training::mChessPiecesClick() {
    static const ModeTexts texts{
        "moves",
        "piece",
        false,
        "Chess pieces movements.",
        "Try to correctly move the chess pieces.",
        "Click a piece and when it is highlighted (blue), click the field on the board, where "
        "you want to place it. "
        "Then, click the field, where you intend to move it. Valid moves are shown in green, "
        "invalid ones in red. "
        "Click the piece on the board to remove it.",
        "Chess pieces move hints."};
    StartMode(texts);
    FillPalette(view_, state_.UserColor);
    ClearBoard(state_.Board, view_);
}

void Training::mChessCastlingClick() {
    static const ModeTexts texts{
        "castling",
        "king",
        false,
        "The \"castling\" procedure.",
        "Try kingside or queenside castling.",
        "Click the king and when it is highlighted (blue), click the field, where you intend to "
        "move it. "
        "Then do the same for one of the rooks. Valid moves are executed, invalid ones are "
        "shown in red. To "
        "restart, choose \"Castling\" in the \"Chess\" menu again. ",
        "Castling hints."};
    StartMode(texts);
    for (int k = 1; k <= 16; ++k) {
        state_.WhitePieces[k].Col = state_.WhitePieces[k].Row = 0;
        state_.BlackPieces[k].Col = state_.BlackPieces[k].Row = 0;
    }
    TPieces& own = UserPlaysWhite(view_) ? state_.WhitePieces : state_.BlackPieces;
    const int backRow = UserPlaysWhite(view_) ? 1 : 8;
    own[1].Col = 5;
    own[3].Col = 1;
    own[4].Col = 8;
    own[1].Row = own[3].Row = own[4].Row = backRow;
    FillPalette(view_, state_.UserColor);
    DrawPieces(state_.Board, state_.WhitePieces, state_.BlackPieces, view_);
}

void Training::mChessBeginClick() {
    static const ModeTexts texts{
        "begin",
        "piece",
        false,
        "Game opening moves.",
        "Try the moves at the opening of the game. There are only 20 for each color!",
        "Click a piece and when it is highlighted (blue), click the field, where you intend to "
        "move it. "
        "Valid moves are shown in green, invalid ones in red. To unselect the piece, click it "
        "again. ",
        "Chess pieces move hints."};
    StartMode(texts);
    SetStartSquares(state_.WhitePieces, state_.BlackPieces);
    FillPalette(view_, state_.UserColor);
    DrawPieces(state_.Board, state_.WhitePieces, state_.BlackPieces, view_);
}

void Training::mChessGameClick() {
    static const ModeTexts texts{
        "position",
        "piece",
        false,
        "Game position moves.",
        "Try the moves at a given position of the game.",
        "Click a piece and when it is highlighted (blue), click the field, where you intend to "
        "move it. "
        "Valid moves are shown in green, valid moves with piece capture in yellow, invalid "
        "ones, including "
        "those, that would move/set the king into check, in red. To unselect the piece, click "
        "it again.",
        "Chess pieces move hints."};
    StartMode(texts);
    view_.ShowPositionChooser();
    const position::PositionFields chosen = view_.PositionChooserFields();
    state_.EmptyCheckTables();
    LoadPosition(chosen.PosPieces, chosen.PosCheck, chosen.PosCheck2, chosen.PosCheckmate,
                 state_.WhitePieces, state_.BlackPieces, state_.WhiteCheck, state_.BlackCheck,
                 state_.WhiteCheck2, state_.BlackCheck2, state_.WhiteCheckmate,
                 state_.BlackCheckmate);
    FillPalette(view_, state_.UserColor);
    DrawPieces(state_.Board, state_.WhitePieces, state_.BlackPieces, view_);
}

void Training::mChessExitClick() {
    view_.CloseMainWindow();
}

} // namespace chess
