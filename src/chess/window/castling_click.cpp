// SPDX-License-Identifier: GPL-3.0-or-later
// Field clicks of the castling exercise: the king, its target two columns aside, the rook of
// that side, and the rook's target next to the king. Both moves are carried out.

#include <array>
#include <string>
#include <string_view>

#include "chess/window/display.h"
#include "chess/window/field_click.h"
#include "chess/window/notices.h"
#include "common/translatable.h"

namespace chess {

namespace {

// One move of the exercise: the piece standing on column From of its back row goes to
// column To of that row, which is announced, and the exercise goes on in state Next.
struct CastlingMove {
    int From;
    int To;
    std::string_view Piece;
    std::string_view Text;
    std::string_view Next;
};

constexpr std::array<CastlingMove, 4> CastlingMoves{{
    {KingColumn, KingsideKingTarget, "king",
     QT_TRANSLATE_NOOP("Quorvane", "This move starts kingside castling"), "rook"},
    {KingColumn, QueensideKingTarget, "king",
     QT_TRANSLATE_NOOP("Quorvane", "This move starts queenside castling"), "rook"},
    {KingsideRookColumn, KingsideRookTarget, "rook",
     QT_TRANSLATE_NOOP("Quorvane", "This move ends kingside castling"), "done"},
    {QueensideRookColumn, QueensideRookTarget, "rook",
     QT_TRANSLATE_NOOP("Quorvane", "This move ends queenside castling"), "done"},
}};

// The move of the piece selected on column `from` to column `to` of the back row, or nullptr.
const CastlingMove* FindMove(int from, int to) {
    for (const CastlingMove& move : CastlingMoves)
        if (move.From == from && move.To == to) return &move;
    return nullptr;
}

// "kingside" when the user's king stands on g1 (White) or g8 (Black), "queenside" when on
// c1 or c8, otherwise empty.
std::string CastlingSide(const TBoard& board, char userColor) {
    const int row = BackRow(userColor);
    if (board(KingsideKingTarget, row).Piece == "king") return "kingside";
    if (board(QueensideKingTarget, row).Piece == "king") return "queenside";
    return "";
}

// The rook that follows the king on `side`.
int RookColumn(const std::string& side) {
    if (side == "kingside") return KingsideRookColumn;
    if (side == "queenside") return QueensideRookColumn;
    return 0;
}

// "king": only the king may be selected; a rook is refused.
void KingAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (field.Piece == "king") {
        view.ShowFrame(SelectionFrame, field.Image, Blue);
        state.SelCol = col;
        state.SelRow = row;
        state.ClickState = "field";
    } else if (field.Piece == "rook") {
        view.ShowFrame(SelectionFrame, field.Image, Red);
        ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                  QT_TRANSLATE_NOOP("Quorvane", "Castling starts with moving the king!"));
    }
}

// "field": the selected king or rook goes to its castling square; any other empty field is
// refused with a red frame, and a field holding a piece is ignored (there is no unselecting).
void TargetAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const char colour = state.Board(state.SelCol, state.SelRow).PieceColor;
    TField& target = state.Board(col, row);
    if (!target.Piece.empty()) return;
    const CastlingMove* move = row == BackRow(colour) ? FindMove(state.SelCol, col) : nullptr;
    if (move == nullptr) {
        view.ShowFrame(VerdictFrame, target.Image, Red);
        return;
    }
    // SelCol and SelRow keep the field the piece left.
    EmptyField(state.Board(state.SelCol, state.SelRow), view);
    PutPiece(target, move->Piece, colour, view);
    view.HideFrame(SelectionFrame);
    view.HideFrame(VerdictFrame);
    ShowInfo(view, QT_TRANSLATE_NOOP("Quorvane", "Castling"), move->Text);
    state.ClickState = move->Next;
}

// "rook": the king has moved; only the rook of its side may follow.
void RookAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (field.Piece == "rook") {
        const std::string side = CastlingSide(state.Board, state.UserColor);
        if (col == RookColumn(side)) {
            state.SelCol = col;
            state.SelRow = row;
            state.ClickState = "field";
            view.ShowFrame(SelectionFrame, field.Image, Blue);
        } else {
            ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                      side == "kingside"
                          ? QT_TRANSLATE_NOOP("Quorvane",
                                              "You must move the other rook for kingside castling")
                          : QT_TRANSLATE_NOOP(
                                "Quorvane", "You must move the other rook for queenside castling"));
            view.ShowFrame(SelectionFrame, field.Image, Red);
        }
    } else if (field.Piece == "king") {
        view.ShowFrame(SelectionFrame, field.Image, Red);
        ShowError(view, QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                  QT_TRANSLATE_NOOP("Quorvane", "The king has already been moved!"));
    }
}

} // namespace

void CastlingClick(TrainingState& state, int col, int row, ChessView& view) {
    if (state.ClickState == "king")
        KingAwaited(state, col, row, view);
    else if (state.ClickState == "field")
        TargetAwaited(state, col, row, view);
    else if (state.ClickState == "rook")
        RookAwaited(state, col, row, view);
    // "done": the exercise is over and every click is ignored.
}

} // namespace chess
