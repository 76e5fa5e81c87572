#include "chess/rules/piece_moves.h"

#include <array>
#include <span>
#include <string_view>

#include "chess/rules/target_test.h"

namespace chess {

using rules::Step;

namespace {

// Straight rays: towards h, towards a, towards row 8, towards row 1.
constexpr std::array<Step, 4> RookRays{{{+1, 0}, {-1, 0}, {0, +1}, {0, -1}}};
// Diagonal rays in the order the bishop walks them.
constexpr std::array<Step, 4> BishopRays{{{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}}};
// The knight's jumps in column-major order: columns ascending, rows ascending within.
constexpr std::array<Step, 8> KnightJumps{
    {{-2, -1}, {-2, +1}, {-1, -2}, {-1, +2}, {+1, -2}, {+1, +2}, {+2, -1}, {+2, +1}}};

// Walks each ray from (col, row) until the board's edge or the first occupied field.
void WalkRays(const TBoard& board, char colour, int col, int row, std::span<const Step> rays,
              TMoves& moves) {
    for (const Step& ray : rays) {
        int c = col + ray.Col;
        int r = row + ray.Row;
        while (TBoard::OnBoard(c, r) && rules::TargetTest(board, colour, false, c, r, moves)) {
            c += ray.Col;
            r += ray.Row;
        }
    }
}

using PieceRule = void (*)(const TBoard&, char, int, int, const TCheck2Pos&, TMoves&);

struct NamedRule {
    std::string_view Name;
    PieceRule Rule;
};

// The rules of the pieces other than the king; any other name moves as a pawn.
constexpr std::array<NamedRule, 4> PieceRules{{
    {"queen", QueenMoves},
    {"rook", RookMoves},
    {"bishop", BishopMoves},
    {"knight", KnightMoves},
}};

PieceRule RuleFor(std::string_view name) {
    for (const NamedRule& named : PieceRules)
        if (named.Name == name) return named.Rule;
    return PawnMoves;
}

} // namespace

void PieceMoves(const TBoard& board, int col, int row, const TCheckPos& whiteCheck,
                const TCheckPos& blackCheck, const TCheck2Pos& whiteCheck2,
                const TCheck2Pos& blackCheck2, TMoves& moves) {
    moves.clear();
    const TField& field = board(col, row);
    const bool white = field.PieceColor == 'w';
    if (field.Piece == "king") {
        KingMoves(board, field.PieceColor, col, row, white ? whiteCheck : blackCheck, moves);
        return;
    }
    RuleFor(field.Piece)(board, field.PieceColor, col, row, white ? whiteCheck2 : blackCheck2,
                         moves);
}

void QueenMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
                TMoves& moves) {
    RookMoves(board, colour, col, row, check2, moves);
    BishopMoves(board, colour, col, row, check2, moves);
}

void RookMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
               TMoves& moves) {
    WalkRays(board, colour, col, row, RookRays, moves);
    MarkPinnedMoves(col, row, check2, moves);
}

void BishopMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
                 TMoves& moves) {
    WalkRays(board, colour, col, row, BishopRays, moves);
    MarkPinnedMoves(col, row, check2, moves);
}

void KnightMoves(const TBoard& board, char colour, int col, int row, const TCheck2Pos& check2,
                 TMoves& moves) {
    for (const Step& jump : KnightJumps) {
        const int c = col + jump.Col;
        const int r = row + jump.Row;
        if (TBoard::OnBoard(c, r)) rules::TargetTest(board, colour, false, c, r, moves);
    }
    MarkPinnedMoves(col, row, check2, moves);
}

void AddMove(int col, int row, bool capture, bool castling, bool attacksKing, TMoves& moves) {
    moves.push_back({col, row, capture, castling, attacksKing});
}

void MarkPinnedMoves(int col, int row, const TCheck2Pos& check2, TMoves& moves) {
    for (TMove& move : moves)
        for (const TCk2Pos& pinned : check2)
            if (pinned.InUse() && rules::Allowed(move) && pinned.FromCol == col &&
                pinned.FromRow == row && pinned.ToCol == move.Col && pinned.ToRow == move.Row)
                rules::Forbid(move);
}

} // namespace chess
