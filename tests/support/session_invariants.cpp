// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session_invariants.h"

#include <map>
#include <set>

#include "chess/model/notation.h"

namespace testing_support {

namespace {

const std::set<std::string> PieceNames = {"king", "queen", "rook", "knight", "bishop", "pawn"};

// The click states each mode allows.
const std::map<std::string, std::set<std::string>> AllowedClickStates = {
    {"setup", {"piece", "field"}},
    {"moves", {"piece", "field"}},
    {"begin", {"piece", "field"}},
    {"position", {"piece", "field"}},
    {"castling", {"king", "field", "rook", "done"}},
};

} // namespace

std::string Where(int col, int row) {
    return " at " + chess::FieldName(col, row);
}

bool SamePieces(const chess::TBoard& a, const chess::TBoard& b) {
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            if (a(c, r).Piece != b(c, r).Piece ||
                (!a(c, r).Piece.empty() && a(c, r).PieceColor != b(c, r).PieceColor))
                return false;
    return true;
}

std::string BrokenModel(const chess::TrainingState& s, const chess::TBoard& drawn) {
    const auto modes = AllowedClickStates.find(s.Mode);
    if (modes == AllowedClickStates.end()) return "unknown mode \"" + s.Mode + "\"";
    if (!modes->second.count(s.ClickState))
        return "click state \"" + s.ClickState + "\" in mode " + s.Mode;
    int pieces = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const chess::TField& field = s.Board(c, r);
            if (field.Color != chess::FieldColor(c, r)) return "square colour" + Where(c, r);
            if (field.Piece.empty()) continue;
            ++pieces;
            if (!PieceNames.count(field.Piece))
                return "piece name \"" + field.Piece + "\"" + Where(c, r);
            if (field.PieceColor != 'w' && field.PieceColor != 'b')
                return "piece colour" + Where(c, r);
        }
    if (s.Mode == "moves" && pieces > 1)
        return std::to_string(pieces) + " pieces in the piece-movement mode";
    if ((s.Mode == "begin" || s.Mode == "position") && !SamePieces(s.Board, drawn))
        return "the board differs from the one the " + s.Mode + " command drew";
    return {};
}

} // namespace testing_support
