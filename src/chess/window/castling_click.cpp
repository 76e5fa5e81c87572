// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the castling exercise: the king, its target two columns aside, the rook of
// that side, and the rook's target next to the king. Both moves are carried out.

#include <array>
#include <optional>
#include <string_view>

#include "chess/window/board_edits.h"
#include "chess/window/field_click.h"
#include "chess/window/notices.h"
#include "common/translatable.h"

namespace chess {

namespace {

// One move of the exercise: the piece standing on column From of its back row goes to
// column To of that row, which is announced, and the exercise goes on at step Next.
struct CastlingMove {
    int From;
    int To;
    PieceKind Kind;
    std::string_view Text;
    ClickStep Next;
};

constexpr std::array<CastlingMove, 4> CastlingMoves{{
    {KingColumn, KingsideKingTarget, PieceKind::King,
     QT_TRANSLATE_NOOP("Quorvane", "This move starts kingside castling"), ClickStep::Rook},
    {KingColumn, QueensideKingTarget, PieceKind::King,
     QT_TRANSLATE_NOOP("Quorvane", "This move starts queenside castling"), ClickStep::Rook},
    {KingsideRookColumn, KingsideRookTarget, PieceKind::Rook,
     QT_TRANSLATE_NOOP("Quorvane", "This move ends kingside castling"), ClickStep::Done},
    {QueensideRookColumn, QueensideRookTarget, PieceKind::Rook,
     QT_TRANSLATE_NOOP("Quorvane", "This move ends queenside castling"), ClickStep::Done},
}};

// The move of the piece selected on column `from` to column `to` of the back row, or nullptr.
const CastlingMove* FindMove(int from, int to) {
    for (const CastlingMove& move : CastlingMoves)
        if (move.From == from && move.To == to) return &move;
    return nullptr;
}

// The side a king went to: where it stands, and the rook that must follow it.
struct CastlingSide {
    int KingTarget;
    int RookCol;
    const char* WrongRook; // the error text when the other rook is clicked
};

constexpr std::array<CastlingSide, 2> CastlingSides{{
    {KingsideKingTarget, KingsideRookColumn,
     QT_TRANSLATE_NOOP("Quorvane", "You must move the other rook for kingside castling")},
    {QueensideKingTarget, QueensideRookColumn,
     QT_TRANSLATE_NOOP("Quorvane", "You must move the other rook for queenside castling")},
}};

// Kingside when the user's king stands on g1 (White) or g8 (Black), queenside when on c1 or
// c8, otherwise none.
std::optional<CastlingSide> SideCastled(const TBoard& board, Color userColor) {
    const int row = BackRow(userColor);
    for (const CastlingSide& side : CastlingSides) {
        const std::optional<Piece>& piece = board(side.KingTarget, row).Piece;
        if (piece && piece->Kind == PieceKind::King) return side;
    }
    return std::nullopt;
}

bool Holds(const TField& field, PieceKind kind) {
    return field.Piece && field.Piece->Kind == kind;
}

// Selects the piece on (col, row) with a blue frame; its target comes next.
void SelectForCastling(TrainingState& state, int col, int row, ChessView& view) {
    view.ShowFrame(SelectionFrame, FieldPicture(col, row), FrameMark::Selected);
    state.SelField = Square{col, row};
    view.Report(outcome::PieceSelected{{col, row}, *state.Board(col, row).Piece});
    state.ClickState = ClickStep::Field;
}

// King: only the king may be selected; a rook is refused.
void KingAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (Holds(field, PieceKind::King)) {
        SelectForCastling(state, col, row, view);
    } else if (Holds(field, PieceKind::Rook)) {
        view.ShowFrame(SelectionFrame, FieldPicture(col, row), FrameMark::Refused);
        ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                  QT_TRANSLATE_NOOP("Quorvane", "Castling starts with moving the king!"));
    }
}

// Field: the selected king or rook goes to its castling square; any other empty field is
// refused with a red frame, and a field holding a piece is ignored (there is no unselecting).
void TargetAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const Square from = state.SelField.value();
    const Color colour = state.Board[from].Piece.value().Side;
    if (state.Board(col, row).Piece) return;
    const CastlingMove* move = row == BackRow(colour) ? FindMove(from.Col, col) : nullptr;
    if (move == nullptr) {
        view.ShowFrame(VerdictFrame, FieldPicture(col, row), FrameMark::InvalidMove);
        view.Report(outcome::FieldJudged{{col, row}, Verdict::InvalidMove});
        return;
    }
    // SelField keeps the field the piece left.
    EmptyField(state.Board, from, view);
    PutPiece(state.Board, {col, row}, {move->Kind, colour}, view);
    view.Report(outcome::PiecePlaced{{col, row}, move->Kind});
    view.HideFrame(SelectionFrame);
    view.HideFrame(VerdictFrame);
    ShowInfo(view, QT_TRANSLATE_NOOP("Quorvane", "Castling"), move->Text);
    state.ClickState = move->Next;
}

// Rook: the king has moved; only the rook of its side may follow.
void RookAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (Holds(field, PieceKind::Rook)) {
        const std::optional<CastlingSide> side = SideCastled(state.Board, state.UserColor);
        if (side && col == side->RookCol) {
            SelectForCastling(state, col, row, view);
        } else {
            // Without a castled king the queenside text stands, as for any other rook.
            ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                      (side ? *side : CastlingSides[1]).WrongRook);
            view.ShowFrame(SelectionFrame, FieldPicture(col, row), FrameMark::Refused);
        }
    } else if (Holds(field, PieceKind::King)) {
        view.ShowFrame(SelectionFrame, FieldPicture(col, row), FrameMark::Refused);
        ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                  QT_TRANSLATE_NOOP("Quorvane", "The king has already been moved!"));
    }
}

} // namespace

void CastlingClick(TrainingState& state, int col, int row, ChessView& view) {
    switch (state.ClickState) {
    case ClickStep::King:
        KingAwaited(state, col, row, view);
        break;
    case ClickStep::Field:
        TargetAwaited(state, col, row, view);
        break;
    case ClickStep::Rook:
        RookAwaited(state, col, row, view);
        break;
    case ClickStep::Piece: // not a step of the exercise
    case ClickStep::Done:  // the exercise is over and every click is ignored
        break;
    }
}

} // namespace chess
