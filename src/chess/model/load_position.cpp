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

// Stores the non-empty entries by their colour letter, each colour's table in text order.
template <typename Table, typename Decode>
void FillByColour(const TPosCheck& entries, Table& white, Table& black, Decode decode) {
    int whiteCount = 0;
    int blackCount = 0;
    for (int k = 1; k <= 8; ++k) {
        const std::string& e = entries[k];
        if (e.empty()) continue;
        if (ColorOfLetter(CharAt(e, 1)) == White)
            white[++whiteCount] = decode(e);
        else
            black[++blackCount] = decode(e);
    }
}

} // namespace

void LoadPosition(const PositionFields& chosen, TPieces& whitePieces, TPieces& blackPieces,
                  CheckTables& tables) {
    for (int k = 1; k <= PiecesPerSide; ++k) {
        whitePieces[k].Col = whitePieces[k].Row = 0;
        blackPieces[k].Col = blackPieces[k].Row = 0;
    }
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
    FillByColour(chosen.PosCheck, tables.WhiteCheck, tables.BlackCheck, DecodeKingField);
    FillByColour(chosen.PosCheck2, tables.WhiteCheck2, tables.BlackCheck2, DecodeMove);
    FillByColour(chosen.PosCheckmate, tables.WhiteCheckmate, tables.BlackCheckmate, DecodeMove);
}

} // namespace chess
