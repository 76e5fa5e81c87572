#include "chess/model/load_position.h"

#include "chess/model/notation.h"

namespace chess {

namespace {

// Decodes a king-field entry "wa2rc2": colour, field, attacker letter, attacker field.
TCkPos DecodeKingField(const std::string& e) {
    return {ColumnNumber(CharAt(e, 2)), RowNumber(CharAt(e, 3)), PieceName(CharAt(e, 4)),
            ColumnNumber(CharAt(e, 5)), RowNumber(CharAt(e, 6))};
}

// Decodes a pinned-move or checkmate entry "bnf6d5": colour, piece letter, from, to.
TCk2Pos DecodeMove(const std::string& e) {
    return {PieceName(CharAt(e, 2)), ColumnNumber(CharAt(e, 3)), RowNumber(CharAt(e, 4)),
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
        if (CharAt(e, 1) == 'w')
            white[++whiteCount] = decode(e);
        else
            black[++blackCount] = decode(e);
    }
}

} // namespace

void LoadPosition(const TPosPieces& posPieces, const TPosCheck& posCheck,
                  const TPosCheck& posCheck2, const TPosCheck& posCheckmate, TPieces& whitePieces,
                  TPieces& blackPieces, TCheckPos& whiteCheck, TCheckPos& blackCheck,
                  TCheck2Pos& whiteCheck2, TCheck2Pos& blackCheck2, TCheckmatePos& whiteCheckmate,
                  TCheckmatePos& blackCheckmate) {
    for (int k = 1; k <= 16; ++k) {
        whitePieces[k].Col = whitePieces[k].Row = 0;
        blackPieces[k].Col = blackPieces[k].Row = 0;
    }
    for (int k = 1; k <= 32; ++k) {
        const std::string& code = posPieces[k];
        const std::int32_t col = ColumnNumber(CharAt(code, 2));
        const std::int32_t row = RowNumber(CharAt(code, 3));
        if (!TBoard::OnBoard(col, row)) continue;
        TPiece& piece = k <= 16 ? whitePieces[k] : blackPieces[k - 16];
        piece.Col = col;
        piece.Row = row;
    }
    EmptyTable(whiteCheck);
    EmptyTable(blackCheck);
    EmptyTable(whiteCheck2);
    EmptyTable(blackCheck2);
    EmptyTable(whiteCheckmate);
    EmptyTable(blackCheckmate);
    FillByColour(posCheck, whiteCheck, blackCheck, DecodeKingField);
    FillByColour(posCheck2, whiteCheck2, blackCheck2, DecodeMove);
    FillByColour(posCheckmate, whiteCheckmate, blackCheckmate, DecodeMove);
}

} // namespace chess
