// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/model/load_position.h"

#include "chess/model/notation.h"

namespace chess {

namespace {

// Decodes a king-field entry "wa2rc2": colour, field, attacker letter, attacker field.
TCkPos DecodeKingField(const std::string& e) {
    return {ColumnNumber(CharAt(e, 2)), RowNumber(CharAt(e, 3)), PieceOfLetter(CharAt(e, 4)),
            ColumnNumber(CharAt(e, 5)), RowNumber(CharAt(e, 6))};
}

// Decodes a pinned-move or checkmate entry "bnf6d5": colour, piece letter, from, to.
TCk2Pos DecodeMove(const std::string& e) {
    return {PieceOfLetter(CharAt(e, 2)), ColumnNumber(CharAt(e, 3)), RowNumber(CharAt(e, 4)),
            ColumnNumber(CharAt(e, 5)), RowNumber(CharAt(e, 6))};
}

// Stores the non-empty entries by their colour letter, each side's table in text order.
template <typename Table, typename Decode>
void FillByColour(const TPosCheck& entries, BySide<Table>& tables, Decode decode) {
    BySide<int> counts;
    for (int k = 1; k <= 8; ++k) {
        const std::string& e = entries[k];
        if (e.empty()) continue;
        const Color side = ColorOfLetter(CharAt(e, 1));
        tables[side][++counts[side]] = decode(e);
    }
}

} // namespace

void LoadPosition(const PositionFields& chosen, TPieces& whitePieces, TPieces& blackPieces,
                  CheckTables& tables) {
    TakeOffBoard(whitePieces);
    TakeOffBoard(blackPieces);
    for (int k = 1; k <= 2 * PiecesPerSide; ++k) {
        const std::string& code = chosen.PosPieces[k];
        const std::int32_t col = ColumnNumber(CharAt(code, 2));
        const std::int32_t row = RowNumber(CharAt(code, 3));
        if (!OnBoard(col, row)) continue;
        TPiece& piece = k <= PiecesPerSide ? whitePieces[k] : blackPieces[k - PiecesPerSide];
        piece.Col = col;
        piece.Row = row;
    }
    tables.EmptyAll();
    FillByColour(chosen.PosCheck, tables.Check, DecodeKingField);
    FillByColour(chosen.PosCheck2, tables.Check2, DecodeMove);
    FillByColour(chosen.PosCheckmate, tables.Checkmate, DecodeMove);
}

} // namespace chess
