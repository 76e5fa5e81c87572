// SPDX-License-Identifier: GPL-3.0-or-later
// The Hints, Show and Pawns buttons.

#include <string>

#include "chess/model/notation.h"
#include "chess/rules/show_targets.h"
#include "chess/window/board_edits.h"
#include "chess/window/hint_texts.h"
#include "chess/window/training.h"
#include "common/translatable.h"

namespace chess {

namespace {

// Where Show puts the kings and rooks of both sides, by the user's colour: the user's side
// castles kingside, the other side queenside.
struct CastledSquares {
    int WhiteKing, WhiteRook1, WhiteRook2, BlackKing, BlackRook1, BlackRook2;
    std::string_view Text;
};

constexpr CastledSquares WhiteKingside{
    KingsideKingTarget,
    QueensideRookColumn,
    KingsideRookTarget,
    QueensideKingTarget,
    QueensideRookTarget,
    KingsideRookColumn,
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Showing kingside castling with white pieces and queenside castling with black pieces...")};
constexpr CastledSquares WhiteQueenside{
    QueensideKingTarget,
    QueensideRookTarget,
    KingsideRookColumn,
    KingsideKingTarget,
    QueensideRookColumn,
    KingsideRookTarget,
    QT_TRANSLATE_NOOP(
        "Quorvane",
        "Showing queenside castling with white pieces and kingside castling with black pieces...")};

void PlaceOn(TPiece& piece, int col, int row) {
    piece.Col = col;
    piece.Row = row;
}

// Writes one line into the hint box, which the next Hints press empties.
void WriteHint(TrainingState& state, std::string_view text, ChessView& view) {
    view.ClearMemo(Memo::edHint);
    view.AddMemoText(Memo::edHint, text);
    view.Report(outcome::HintShown{std::string(text)});
    state.HintCleared = false;
}

// Whether the hint box holds the general rules: they end in a line break, so the box holds
// them as two lines (three where a box counts the break after the last line as a line too).
bool ShowsGeneralRules(int lines) {
    return lines == 2 || lines == 3;
}

} // namespace

// Each press fills the hint box or empties it. In the opening and game-position modes with no
// piece selected there is nothing to remember the toggle by: a press empties the box while it
// shows the general rules, and fills it otherwise.
void Training::btHintClick() {
    TrainingState& s = state_;
    if (!s.HintCleared) {
        view_.ClearMemo(Memo::edHint);
        s.HintCleared = true;
        return;
    }
    if (const auto modeHint = ModeHint(s.Mode)) {
        WriteHint(s, *modeHint, view_);
        return;
    }
    const bool onBoard = PlaysOnTheBoard(s.Mode);
    const bool selected = s.SelField.has_value();
    // The hint is about the piece selected on the board, or in the piece movements about the
    // chosen palette piece.
    std::optional<PieceKind> piece;
    if (onBoard && selected) piece = s.Board[*s.SelField].Piece.value().Kind;
    if (!onBoard && s.PaletteIndex != 0) piece = KindOfSlot(s.PaletteIndex);
    std::string text;
    if (onBoard && !selected && ShowsGeneralRules(view_.MemoLineCount(Memo::edHint))) {
        view_.ClearMemo(Memo::edHint);
        s.HintCleared = true;
    } else {
        text = HintText({s.Mode, piece});
    }
    view_.ClearMemo(Memo::edHint);
    view_.AddMemoText(Memo::edHint, text);
    view_.Report(outcome::HintShown{text});
    // With nothing selected on the board the flag keeps its value: the box's content decides.
    if (!(onBoard && !selected)) s.HintCleared = false;
}

void Training::btShowClick() {
    TrainingState& s = state_;
    if (s.Mode == TrainingMode::Setup) {
        s.PaletteIndex = 0;
        view_.HideFrame(SelectionFrame);
        for (int slot = 1; slot <= PiecesPerSide; ++slot)
            EmptyPaletteSlot(slot, OtherColor(s.UserColor), view_);
        SetStartSquares(s.WhitePieces(), s.BlackPieces());
        DrawPieces(s.Board, s.WhitePieces(), s.BlackPieces(), view_);
        return;
    }
    if (s.Mode == TrainingMode::Castling) {
        const CastledSquares& at = s.UserColor == White ? WhiteKingside : WhiteQueenside;
        PlaceOn(s.WhitePieces()[KingNumber], at.WhiteKing, BackRow(White));
        PlaceOn(s.WhitePieces()[FirstRookNumber], at.WhiteRook1, BackRow(White));
        PlaceOn(s.WhitePieces()[SecondRookNumber], at.WhiteRook2, BackRow(White));
        PlaceOn(s.BlackPieces()[KingNumber], at.BlackKing, BackRow(Black));
        PlaceOn(s.BlackPieces()[FirstRookNumber], at.BlackRook1, BackRow(Black));
        PlaceOn(s.BlackPieces()[SecondRookNumber], at.BlackRook2, BackRow(Black));
        WriteHint(s, at.Text, view_);
        DrawPieces(s.Board, s.WhitePieces(), s.BlackPieces(), view_);
        s.ClickState = ClickStep::Done;
        return;
    }
    if (s.Mode != TrainingMode::Moves && !PlaysOnTheBoard(s.Mode)) return;
    if (!s.SelField || !s.Board[*s.SelField].Piece) return;
    view_.HideFrame(VerdictFrame);
    int frame = FirstTargetFrame;
    outcome::TargetsFramed framed;
    for (const ShownTarget& target : ShowTargets(s.Board, *s.SelField, s.Tables)) {
        view_.ShowFrame(frame++, FieldPicture(target.Field.Col, target.Field.Row), target.Mark);
        framed.Fields.push_back(target.Field);
    }
    view_.Report(framed);
}

void Training::btPawnsClick() {
    TrainingState& s = state_;
    s.PaletteIndex = 0;
    view_.HideFrame(SelectionFrame);
    const Color colour = s.UserColor;
    const int row = PawnRow(colour);
    for (int i = 1; i <= BoardSize; ++i) {
        const int slot = FirstPawnSlot - 1 + i;
        EmptyPaletteSlot(slot, OtherColor(colour), view_);
        const Piece pawn{PieceKind::Pawn, colour};
        // A pawn of the user's colour already standing there was counted when it was placed.
        const bool counted = s.Board(i, row).Piece == pawn;
        PutPiece(s.Board, {i, row}, pawn, view_);
        if (!counted) s.SetupCount += 1;
    }
    s.ClickState = ClickStep::Piece;
}

} // namespace chess
