#include "chess/rules/judge_move.h"

#include <cstdlib>
#include <string>

#include "chess/model/notation.h"
#include "chess/rules/piece_moves.h"
#include "chess/window/chess_view.h"
#include "chess/window/messages.h"

namespace chess {

namespace {

// What the source piece's target list says about the target field.
struct Verdict {
    bool ValidMove = false;
    bool CastlingMove = false;
    bool KingIntoCheck = false;
    bool OwnKingExposed = false;
    FrameColor Frame = Red;
};

Verdict Judge(const TMoves& moves, bool king, int toCol, int toRow) {
    Verdict verdict;
    for (const TMove& move : moves) {
        if (std::abs(move.Col) != toCol || std::abs(move.Row) != toRow) continue;
        if (move.Col > 0 && move.Row > 0) {
            verdict.ValidMove = true;
            if (move.Castling) verdict.CastlingMove = true;
            verdict.Frame = move.Capture ? Yellow : Green;
        } else if (king) {
            verdict.KingIntoCheck = true;
        } else {
            verdict.OwnKingExposed = true;
        }
    }
    if (!verdict.ValidMove) verdict.Frame = Red;
    return verdict;
}

// Whether the mover's checkmate table lists the move.
bool ListedMate(const TCheckmatePos& mates, int fromCol, int fromRow, int toCol, int toRow) {
    for (const TCkmatePos& mate : mates)
        if (mate.InUse() && mate.FromCol == fromCol && mate.FromRow == fromRow &&
            mate.ToCol == toCol && mate.ToRow == toRow)
            return true;
    return false;
}

// Puts the moved piece on the target field of a scratch board (its source field keeps it too)
// and lists its targets from there: each entry on the opposing king announces check, or
// checkmate when the mover's checkmate table lists the move.
void CheckTest(const TBoard& board, int fromCol, int fromRow, int toCol, int toRow,
               const TCheckPos& whiteCheck, const TCheckPos& blackCheck,
               const TCheck2Pos& whiteCheck2, const TCheck2Pos& blackCheck2,
               const TCheckmatePos& whiteCheckmate, const TCheckmatePos& blackCheckmate,
               ChessView& view) {
    TBoard scratch = board;
    scratch(toCol, toRow) = board(fromCol, fromRow);
    TMoves moves;
    PieceMoves(scratch, toCol, toRow, whiteCheck, blackCheck, whiteCheck2, blackCheck2, moves);
    const bool white = board(fromCol, fromRow).PieceColor == 'w';
    const TCheckmatePos& mates = white ? whiteCheckmate : blackCheckmate;
    const std::string king = ColorName(white ? 'b' : 'w');
    for (const TMove& move : moves) {
        if (!move.AttacksKing) continue;
        const bool mate = ListedMate(mates, fromCol, fromRow, toCol, toRow);
        ShowInfo(view, "Check",
                 "This move puts the " + king +
                     (mate ? " king into checkmate!" : " king into check!"));
    }
}

} // namespace

void JudgeMove(const TBoard& board, int fromCol, int fromRow, int toCol, int toRow,
               const TCheckPos& whiteCheck, const TCheckPos& blackCheck,
               const TCheck2Pos& whiteCheck2, const TCheck2Pos& blackCheck2,
               const TCheckmatePos& whiteCheckmate, const TCheckmatePos& blackCheckmate,
               ChessView& view) {
    TMoves moves;
    PieceMoves(board, fromCol, fromRow, whiteCheck, blackCheck, whiteCheck2, blackCheck2, moves);
    const TField& source = board(fromCol, fromRow);
    const bool king = source.Piece == "king";
    const Verdict verdict = Judge(moves, king, toCol, toRow);

    for (int frame = 3; frame <= 32; ++frame)
        view.HideFrame(frame);
    view.ShowFrame(2, board(toCol, toRow).Image, verdict.Frame);

    if (king && verdict.KingIntoCheck) {
        ShowError(view, "Invalid move", "The king may never move himself into check!");
    } else if (king && verdict.CastlingMove) {
        ShowInfo(view, "Special move", "This move starts the castling procedure!");
    } else if (!king && verdict.OwnKingExposed) {
        ShowError(view, "Invalid move",
                  "This move would put the " + ColorName(source.PieceColor) + " king into check!");
    } else if (verdict.ValidMove) {
        if (InfoMessagesDisabled(view)) return;
        const bool white = source.PieceColor == 'w';
        if (source.Piece == "pawn" && white && toRow == 8)
            ShowInfo(view, "Promotion", "A white pawn arriving at row 8 will be promoted!");
        else if (source.Piece == "pawn" && !white && toRow == 1)
            ShowInfo(view, "Promotion", "A black pawn arriving at row 1 will be promoted!");
        else
            CheckTest(board, fromCol, fromRow, toCol, toRow, whiteCheck, blackCheck, whiteCheck2,
                      blackCheck2, whiteCheckmate, blackCheckmate, view);
    }
}

} // namespace chess
