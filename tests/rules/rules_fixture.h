// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small boards and tables for the move-rule tests, and a readable form of a move list.

#include <initializer_list>
#include <string>
#include <string_view>

#include "chess/model/board.h"
#include "chess/model/check_tables.h"
#include "chess/model/load_position.h"
#include "chess/model/notation.h"
#include "chess/model/picture.h"
#include "position/sample_positions.h"
#include "support/test_notation.h"

namespace rules_test {

using namespace chess;

// An empty board.
inline TBoard EmptyBoard() {
    return {};
}

// The square, column and row of a field written "e4".
inline Square At(std::string_view field) {
    return ParseField(field).value();
}
inline int Col(std::string_view field) {
    return At(field).Col;
}
inline int Row(std::string_view field) {
    return At(field).Row;
}

// Puts pieces written colour, piece letter, field ("wqd4", "bke8") onto the board.
inline void Put(TBoard& board, std::initializer_list<std::string_view> pieces) {
    for (std::string_view code : pieces) {
        board[At(code.substr(2))].Piece =
            Piece{PieceOfLetter(code[1]).value(), ColorOfLetter(code[0])};
    }
}

inline TBoard Board(std::initializer_list<std::string_view> pieces) {
    TBoard board = EmptyBoard();
    Put(board, pieces);
    return board;
}

// The six tables decoded from entry texts in the sample positions' format: king fields
// ("wf1rh1"), pinned moves ("bnf6d5") and checkmates ("brc2a2"), entries back to back.
inline CheckTables Tables(std::string_view check = "", std::string_view check2 = "",
                          std::string_view checkmate = "") {
    const position::PositionFields f = position::CutPositionTexts("", check, check2, checkmate);
    TPieces white, black;
    CheckTables t;
    LoadPosition(f, white, black, t);
    return t;
}

// A side's 16 pieces, of the kinds of the fixed order, all off the board.
inline TPieces NamedPieces() {
    TPieces pieces;
    for (int k = 1; k <= 16; ++k)
        pieces[k].Kind = KindOfSlot(k);
    return pieces;
}

// Puts every piece of a list that stands on the board onto it in the given colour.
inline void PutSide(TBoard& board, const TPieces& pieces, Color colour) {
    for (const TPiece& piece : pieces)
        if (TBoard::OnBoard(piece.Col, piece.Row))
            board(piece.Col, piece.Row).Piece = Piece{piece.Kind, colour};
}

// The start position of both sides.
inline TBoard StartBoard() {
    TPieces white = NamedPieces(), black = NamedPieces();
    SetStartSquares(white, black);
    TBoard board = EmptyBoard();
    PutSide(board, white, White);
    PutSide(board, black, Black);
    return board;
}

// A sample position as the game-position mode shows it: its pieces on the board (White's,
// then Black's) and its tables loaded.
struct SamplePosition {
    TBoard Board = EmptyBoard();
    CheckTables Tables;

    explicit SamplePosition(int number) {
        const position::PositionFields f = position::SelectPosition(number);
        TPieces white = NamedPieces(), black = NamedPieces();
        LoadPosition(f, white, black, Tables);
        PutSide(Board, white, White);
        PutSide(Board, black, Black);
    }
};

// One entry as text: the field, "-" before it when forbidden, then "x" for a capture, "+" for
// the opposing king's field and "c" for castling.
inline std::string Describe(const TMove& move) {
    if (!OnBoard(move.Col, move.Row))
        return "?(" + std::to_string(move.Col) + "," + std::to_string(move.Row) + ")";
    std::string text = move.Forbidden ? "-" : "";
    text += FieldName(move.Col, move.Row);
    switch (move.Kind) {
    case MoveKind::Quiet:
        break;
    case MoveKind::Capture:
        return text + "x";
    case MoveKind::KingAttack:
        return text + "+";
    case MoveKind::Castling:
        return text + "c";
    }
    return text;
}

// A whole list, entries in order, separated by spaces.
inline std::string Describe(const TMoves& moves) {
    std::string text;
    for (const TMove& move : moves)
        text += (text.empty() ? "" : " ") + Describe(move);
    return text;
}

} // namespace rules_test
