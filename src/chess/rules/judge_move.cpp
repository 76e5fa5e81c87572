// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/rules/judge_move.h"

#include <string>

#include "chess/rules/piece_moves.h"
#include "common/translatable.h"

namespace chess {

namespace {

// What the source piece's target list says about the target field. Every entry that no table
// forbids is a valid target: a capture, and also the opposing king's field, where the piece
// gives check.
struct TargetFacts {
    bool ValidMove = false;
    bool CastlingMove = false;
    bool KingIntoCheck = false;
    bool OwnKingExposed = false;
    chess::Verdict Verdict = Verdict::InvalidMove;
};

TargetFacts Judge(const TMoves& moves, PieceKind mover, Square to) {
    TargetFacts facts;
    for (const TMove& move : moves) {
        if (move.Field() != to) continue;
        if (!move.Forbidden) {
            facts.ValidMove = true;
            if (move.Kind == MoveKind::Castling) facts.CastlingMove = true;
            facts.Verdict = move.Kind == MoveKind::Capture ? Verdict::Capture : Verdict::ValidMove;
        } else if (mover == PieceKind::King) {
            facts.KingIntoCheck = true;
        } else {
            facts.OwnKingExposed = true;
        }
    }
    return facts;
}

Notice Error(std::string caption, std::string text) {
    return {MessageKind::Error, std::move(caption), std::move(text)};
}
Notice Information(std::string caption, std::string text) {
    return {MessageKind::Information, std::move(caption), std::move(text)};
}

// Whether the mover's checkmate table lists the move.
bool ListedMate(const TCheckmatePos& mates, Square from, Square to) {
    for (const TCkmatePos& mate : mates)
        if (mate.InUse() && mate.FromCol == from.Col && mate.FromRow == from.Row &&
            mate.ToCol == to.Col && mate.ToRow == to.Row)
            return true;
    return false;
}

// Puts the moved piece on the target field of a scratch board (its source field keeps it too)
// and lists its targets from there: each entry on the opposing king announces check, or
// checkmate when the mover's checkmate table lists the move.
void AnnounceCheck(const TBoard& board, Square from, Square to, const CheckTables& tables,
                   std::vector<Notice>& notices) {
    TBoard scratch = board;
    scratch(to.Col, to.Row) = board(from.Col, from.Row);
    const TMoves moves = PieceMoves(scratch, to.Col, to.Row, tables);
    const Color mover = board[from].Piece->Side;
    // One whole sentence for each king and verdict, so that a translation can order its words.
    const bool whiteKing = OtherColor(mover) == White;
    for (const TMove& move : moves) {
        if (move.Kind != MoveKind::KingAttack) continue;
        const bool mate = ListedMate(tables.Checkmates(mover), from, to);
        const char* text =
            whiteKing
                ? (mate
                       ? QT_TRANSLATE_NOOP("Quorvane",
                                           "This move puts the white king into checkmate!")
                       : QT_TRANSLATE_NOOP("Quorvane", "This move puts the white king into check!"))
                : (mate ? QT_TRANSLATE_NOOP("Quorvane",
                                            "This move puts the black king into checkmate!")
                        : QT_TRANSLATE_NOOP("Quorvane",
                                            "This move puts the black king into check!"));
        notices.push_back(Information(QT_TRANSLATE_NOOP("Quorvane", "Check"), text));
    }
}

} // namespace

Judgement JudgeMove(const TBoard& board, Square from, Square to, const CheckTables& tables) {
    const TMoves moves = PieceMoves(board, from.Col, from.Row, tables);
    const Piece source = *board[from].Piece;
    const bool king = source.Kind == PieceKind::King;
    const TargetFacts facts = Judge(moves, source.Kind, to);

    Judgement judgement{facts.Verdict, {}};
    std::vector<Notice>& notices = judgement.Notices;
    if (king && facts.KingIntoCheck) {
        notices.push_back(
            Error(QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
                  QT_TRANSLATE_NOOP("Quorvane", "The king may never move himself into check!")));
    } else if (king && facts.CastlingMove) {
        notices.push_back(
            Information(QT_TRANSLATE_NOOP("Quorvane", "Special move"),
                        QT_TRANSLATE_NOOP("Quorvane", "This move starts the castling procedure!")));
    } else if (!king && facts.OwnKingExposed) {
        notices.push_back(Error(
            QT_TRANSLATE_NOOP("Quorvane", "Invalid move"),
            source.Side == White
                ? QT_TRANSLATE_NOOP("Quorvane", "This move would put the white king into check!")
                : QT_TRANSLATE_NOOP("Quorvane", "This move would put the black king into check!")));
    } else if (facts.ValidMove) {
        if (source.Kind == PieceKind::Pawn && to.Row == PromotionRow(source.Side))
            notices.push_back(Information(
                QT_TRANSLATE_NOOP("Quorvane", "Promotion"),
                source.Side == White
                    ? QT_TRANSLATE_NOOP("Quorvane",
                                        "A white pawn arriving at row 8 will be promoted!")
                    : QT_TRANSLATE_NOOP("Quorvane",
                                        "A black pawn arriving at row 1 will be promoted!")));
        else
            AnnounceCheck(board, from, to, tables, notices);
    }
    return judgement;
}

} // namespace chess
