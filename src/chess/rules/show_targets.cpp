// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/rules/show_targets.h"

#include "chess/rules/piece_moves.h"

namespace chess {

namespace {

// The checks run in order, so a forbidden capture shows as forbidden and a queen's capture as a
// capture. Only the queen's other moves are split by line. A queen on d1 going to f3 changes both
// column and row, so it gets SpecialTarget.
FrameMark TargetMark(const TMove& move, bool queen, Square from) {
    if (move.Forbidden) return FrameMark::ForbiddenTarget;
    if (move.Kind == MoveKind::Capture) return FrameMark::CaptureTarget;
    if (queen)
        return move.Col == from.Col || move.Row == from.Row ? FrameMark::Target
                                                            : FrameMark::SpecialTarget;
    return move.Kind == MoveKind::Castling ? FrameMark::SpecialTarget : FrameMark::Target;
}

} // namespace

std::vector<ShownTarget> ShowTargets(const TBoard& board, Square from, const CheckTables& tables) {
    // The piece is dereferenced without a check, so `from` must hold one.
    const bool queen = board[from].Piece->Kind == PieceKind::Queen;
    std::vector<ShownTarget> targets;
    for (const TMove& move : PieceMoves(board, from.Col, from.Row, tables))
        targets.push_back({move.Field(), TargetMark(move, queen, from)});
    return targets;
}

} // namespace chess
