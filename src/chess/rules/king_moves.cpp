// The king: one step in every direction, castling from its start field, and the fields its
// side's king-field table forbids.

#include <array>

#include "chess/rules/piece_moves.h"
#include "chess/rules/target_test.h"

namespace chess {

using rules::Step;

namespace {

// The eight neighbouring fields in column-major order: columns ascending, rows ascending within.
constexpr std::array<Step, 8> KingSteps{
    {{-1, -1}, {-1, 0}, {-1, +1}, {0, -1}, {0, +1}, {+1, -1}, {+1, 0}, {+1, +1}}};

// One castling: the rook's column, the fields between that must be empty, the king's target.
struct Castling {
    int RookCol;
    std::array<int, 3> Between; // 0 marks an unused slot
    int TargetCol;
};

// Kingside first: the queenside is examined only when the kingside gives no target.
constexpr std::array<Castling, 2> Castlings{{{8, {6, 7, 0}, 7}, {1, {2, 3, 4}, 3}}};

bool CastlingOpen(const TBoard& board, char colour, int row, const Castling& castling) {
    const TField& rook = board(castling.RookCol, row);
    if (rook.Piece != "rook" || !rules::SameSide(rook.PieceColor, colour)) return false;
    for (int col : castling.Between)
        if (col != 0 && !board(col, row).Piece.empty()) return false;
    return true;
}

// Adds at most one castling target for a king on its start field (e1 for White, e8 for Black).
void AddCastling(const TBoard& board, char colour, int col, int row, TMoves& moves) {
    const int homeRow = colour == 'w' ? 1 : 8;
    if (col != 5 || row != homeRow) return;
    for (const Castling& castling : Castlings)
        if (CastlingOpen(board, colour, homeRow, castling)) {
            AddMove(castling.TargetCol, homeRow, false, true, false, moves);
            return;
        }
}

// Forbids every listed field that an in-use entry of the king-field table names.
void MarkKingFields(const TCheckPos& check, TMoves& moves) {
    for (TMove& move : moves)
        for (const TCkPos& field : check)
            if (field.InUse() && rules::Allowed(move) && field.FieldCol == move.Col &&
                field.FieldRow == move.Row)
                rules::Forbid(move);
}

} // namespace

void KingMoves(const TBoard& board, char colour, int col, int row, const TCheckPos& check,
               TMoves& moves) {
    for (const Step& step : KingSteps) {
        const int c = col + step.Col;
        const int r = row + step.Row;
        if (TBoard::OnBoard(c, r)) rules::TargetTest(board, colour, true, c, r, moves);
    }
    AddCastling(board, colour, col, row, moves);
    MarkKingFields(check, moves);
}

} // namespace chess
