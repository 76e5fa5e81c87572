// Field clicks of the castling exercise: the king, its target two columns aside, the rook of
// that side, and the rook's target next to the king. Both moves are carried out.

#include <string>

#include "chess/window/field_click_modes.h"
#include "chess/window/messages.h"

namespace chess {

namespace {

int BackRow(char colour) {
    return colour == 'w' ? 1 : 8;
}

// Selects the piece on (col, row) with a blue frame; its target comes next.
void SelectCastlingPiece(TrainingState& state, int col, int row, ChessView& view) {
    state.SelCol = col;
    state.SelRow = row;
    state.ClickState = "field";
    view.ShowFrame(1, state.Board(col, row).Image, Blue);
}

// Moves the selected piece to (col, row); SelCol and SelRow keep the field it left.
void MoveSelectedPiece(TrainingState& state, int col, int row, std::string_view piece, char colour,
                       ChessView& view) {
    EmptyField(state.Board(state.SelCol, state.SelRow), view);
    PutPiece(state.Board(col, row), piece, colour, view);
    view.HideFrame(1);
    view.HideFrame(2);
}

// "kingside" when the user's king stands on g1 (White) or g8 (Black), "queenside" when on
// c1 or c8, otherwise empty.
std::string CastlingSide(const TBoard& board, const ChessView& view) {
    const bool white = UserPlaysWhite(view);
    const bool black = view.Checked(OptionItem::mOptionsColorBlack);
    auto kingOn = [&board](int col, int row) { return board(col, row).Piece == "king"; };
    if ((white && kingOn(7, 1)) || (black && kingOn(7, 8))) return "kingside";
    if ((white && kingOn(3, 1)) || (black && kingOn(3, 8))) return "queenside";
    return "";
}

// "king": only the king may be selected; a rook is refused.
void KingAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (field.Piece == "king") {
        view.ShowFrame(1, field.Image, Blue);
        state.SelCol = col;
        state.SelRow = row;
        state.ClickState = "field";
    } else if (field.Piece == "rook") {
        view.ShowFrame(1, field.Image, Red);
        ShowError(view, "Invalid move", "Castling starts with moving the king!");
    }
}

// "field": the selected king or rook goes to its castling square; any other empty field is
// refused with a red frame, and a field holding a piece is ignored.
void TargetAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const char colour = state.Board(state.SelCol, state.SelRow).PieceColor;
    const bool backRow = row == BackRow(colour);
    const TField& target = state.Board(col, row);
    if (state.SelCol == 5 && target.Piece.empty()) {
        if (backRow && (col == 3 || col == 7)) {
            MoveSelectedPiece(state, col, row, "king", colour, view);
            ShowInfo(view, "Castling",
                     col == 7 ? "This move starts kingside castling"
                              : "This move starts queenside castling");
            state.ClickState = "rook";
        } else {
            view.ShowFrame(2, target.Image, Red);
        }
        return;
    }
    if (!target.Piece.empty()) return; // no unselecting in this mode
    if ((state.SelCol == 8 && backRow && col == 6) || (state.SelCol == 1 && backRow && col == 4)) {
        MoveSelectedPiece(state, col, row, "rook", colour, view);
        ShowInfo(view, "Castling",
                 col == 6 ? "This move ends kingside castling"
                          : "This move ends queenside castling");
        state.ClickState = "done";
    } else {
        view.ShowFrame(2, target.Image, Red);
    }
}

// "rook": the king has moved; only the rook of its side may follow.
void RookAwaited(TrainingState& state, int col, int row, ChessView& view) {
    const TField& field = state.Board(col, row);
    if (field.Piece == "rook") {
        const std::string side = CastlingSide(state.Board, view);
        if ((side == "kingside" && col == 8) || (side == "queenside" && col == 1)) {
            SelectCastlingPiece(state, col, row, view);
        } else {
            ShowError(view, "Invalid move",
                      "You must move the other rook for " + side + " castling");
            view.ShowFrame(1, field.Image, Red);
        }
    } else if (field.Piece == "king") {
        view.ShowFrame(1, field.Image, Red);
        ShowError(view, "Invalid move", "The king has already been moved!");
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
