// The Hints, Show and Pawns buttons.

#include <cstdlib>
#include <string>

#include "chess/model/notation.h"
#include "chess/rules/piece_moves.h"
#include "chess/window/display.h"
#include "chess/window/hint_texts.h"
#include "chess/window/messages.h"
#include "chess/window/training.h"

namespace chess {

namespace {

constexpr std::string_view SetupHint =
    "The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The "
    "rooks go in the corners, "
    "then the knights next to them, followed by the bishops. "
    "The king is placed on the \"e\" column, the queen on the \"d\" column, with the rule saying "
    "that the queen always goes on her "
    "own matching color (white queen on white, black queen on black).";

constexpr std::string_view CastlingHint =
    "Castling consists in moving the king two squares over to one side and then move the rook "
    "from that side's "
    "corner to right next to the king on the opposite side. For further details, please, see "
    "the Chess help text.";

bool OpeningOrPosition(const std::string& mode) {
    return mode == "begin" || mode == "position";
}

// The palette number of a piece name: the last of entries 1..9 of PaletteNames that matches.
int LastPaletteNumber(const std::string& name, int fallback) {
    int number = fallback;
    for (int k = 1; k <= 9; ++k)
        if (PaletteNames[k] == name) number = k;
    return number;
}

// The frame colour of one target that Show draws.
FrameColor TargetColour(const TMove& move, bool queen, int col, int row) {
    if (move.Col < 0 && move.Row < 0) return Red;
    if (move.Capture) return Yellow;
    if (queen) return move.Col == col || move.Row == row ? Green : SpringGreen;
    return move.Castling ? SpringGreen : Green;
}

// Where Show puts the kings and rooks of both sides: king, first rook, second rook.
struct CastledSquares {
    int WhiteKing, WhiteRook1, WhiteRook2, BlackKing, BlackRook1, BlackRook2;
    std::string_view Text;
};

constexpr CastledSquares WhiteKingside{
    7,
    1,
    6,
    3,
    4,
    8,
    "Showing kingside castling with white pieces and queenside castling with black pieces..."};
constexpr CastledSquares WhiteQueenside{
    3,
    4,
    8,
    7,
    1,
    6,
    "Showing queenside castling with white pieces and kingside castling with black pieces..."};

void PlaceOnRow(TPiece& piece, int col, int row) {
    piece.Col = col;
    piece.Row = row;
}

} // namespace

void Training::btHintClick() {
    TrainingState& s = state_;
    if (!s.HintCleared) {
        view_.ClearMemo(Memo::edHint);
        s.HintCleared = true;
        return;
    }
    if (s.Mode == "setup" || s.Mode == "castling") {
        view_.ClearMemo(Memo::edHint);
        view_.AddMemoText(Memo::edHint, s.Mode == "setup" ? SetupHint : CastlingHint);
        s.HintCleared = false;
        return;
    }
    std::string text;
    const bool selected = s.SelCol != 0 && s.SelRow != 0;
    const std::string selectedPiece =
        selected && TBoard::OnBoard(s.SelCol, s.SelRow) ? s.Board(s.SelCol, s.SelRow).Piece : "";
    const bool kingSelected = selectedPiece == "king";
    if (OpeningOrPosition(s.Mode)) {
        if (selected) s.PaletteIndex = LastPaletteNumber(selectedPiece, s.PaletteIndex);
        const int lines = view_.MemoLineCount(Memo::edHint);
        if (!selected && (lines == 2 || lines == 3)) {
            view_.ClearMemo(Memo::edHint);
            s.HintCleared = true;
        } else {
            text = "General rules: You may not capture your own pieces.";
            if (!selected) text += " Except with the knight, you may not jump over other pieces.";
            if (s.Mode == "position" && !kingSelected)
                text += " You cannot move a piece, if this sets your king into check.";
            text += "\r\n";
            if ((s.Mode == "begin" && selected) || (s.Mode == "position" && kingSelected))
                text.replace(text.find("rules"), 5, "rule");
        }
    }
    if ((s.Mode == "moves" && s.PaletteIndex != 0) || (OpeningOrPosition(s.Mode) && selected)) {
        const int kind = PieceKind(s.PaletteIndex);
        text += PieceRules[kind];
        if (OpeningOrPosition(s.Mode) && kind != 4) text += " You may not jump over other pieces.";
        if (s.Mode == "position" && kind == 6)
            text += " Pawns can only capture one square diagonally in front of them.";
        if (s.Mode == "position" && kind == 1)
            text += " The king may never move himself into check.";
    }
    view_.ClearMemo(Memo::edHint);
    view_.AddMemoText(Memo::edHint, text);
    if (!(OpeningOrPosition(s.Mode) && !selected)) s.HintCleared = false;
}

void Training::btShowClick() {
    TrainingState& s = state_;
    if (s.Mode == "setup") {
        s.PaletteIndex = 0;
        view_.HideFrame(1);
        const std::string empty = EmptyFieldPath(OtherColor(UserSide(view_)));
        for (int slot = 1; slot <= 16; ++slot) {
            view_.LoadPicture(PalettePicture(slot), empty);
            view_.SetPaletteEnabled(slot, false);
        }
        SetStartSquares(s.WhitePieces, s.BlackPieces);
        DrawPieces(s.Board, s.WhitePieces, s.BlackPieces, view_);
        return;
    }
    if (s.Mode == "castling") {
        const CastledSquares& at = UserPlaysWhite(view_) ? WhiteKingside : WhiteQueenside;
        PlaceOnRow(s.WhitePieces[1], at.WhiteKing, 1);
        PlaceOnRow(s.WhitePieces[3], at.WhiteRook1, 1);
        PlaceOnRow(s.WhitePieces[4], at.WhiteRook2, 1);
        PlaceOnRow(s.BlackPieces[1], at.BlackKing, 8);
        PlaceOnRow(s.BlackPieces[3], at.BlackRook1, 8);
        PlaceOnRow(s.BlackPieces[4], at.BlackRook2, 8);
        view_.ClearMemo(Memo::edHint);
        view_.AddMemoText(Memo::edHint, at.Text);
        s.HintCleared = false;
        DrawPieces(s.Board, s.WhitePieces, s.BlackPieces, view_);
        s.ClickState = "done";
        return;
    }
    if (s.Mode != "moves" && !OpeningOrPosition(s.Mode)) return;
    if (!TBoard::OnBoard(s.SelCol, s.SelRow) || s.Board(s.SelCol, s.SelRow).Piece.empty()) return;
    view_.HideFrame(2);
    TMoves moves;
    PieceMoves(s.Board, s.SelCol, s.SelRow, s.WhiteCheck, s.BlackCheck, s.WhiteCheck2,
               s.BlackCheck2, moves);
    const bool queen = s.Board(s.SelCol, s.SelRow).Piece == "queen";
    for (std::size_t j = 0; j < moves.size(); ++j) {
        const TMove& move = moves[j];
        const int col = std::abs(move.Col);
        const int row = std::abs(move.Row);
        const FrameColor colour = TargetColour(move, queen, s.SelCol, s.SelRow);
        view_.ShowFrame(static_cast<int>(j) + 3, s.Board(col, row).Image, colour);
    }
}

void Training::btPawnsClick() {
    TrainingState& s = state_;
    s.PaletteIndex = 0;
    view_.HideFrame(1);
    const char colour = UserSide(view_);
    const int row = colour == 'w' ? 2 : 7;
    const std::string empty = EmptyFieldPath(OtherColor(colour));
    for (int i = 1; i <= 8; ++i) {
        view_.LoadPicture(PalettePicture(8 + i), empty);
        view_.SetPaletteEnabled(8 + i, false);
        TField& field = s.Board(i, row);
        // A pawn of the user's colour already standing there was counted when it was placed.
        const bool counted = field.Piece == "pawn" && field.PieceColor == colour;
        field.Piece = PaletteNames[8 + i];
        field.PieceColor = colour;
        view_.LoadPicture(field.Image, PiecePath(field.Piece, colour, field.Color));
        if (!counted) s.SetupCount += 1;
    }
    s.ClickState = "piece";
}

} // namespace chess
