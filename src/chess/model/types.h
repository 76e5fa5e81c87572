// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's vocabulary: the sizes of board, sides and frames, squares and their names,
// colours with the rows and columns that belong to them, pieces, move kinds, training modes
// and click steps, frame roles and frame colours. Every other file reads it; it needs nothing
// but the standard library. Words and letters for these live at the edges (notation.h).

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "chess/model/one_based_array.h"

namespace chess {

// ---- Sizes ----------------------------------------------------------------------------------

inline constexpr int BoardSize = 8;      // columns a..h and rows 1..8
inline constexpr int FieldCount = 64;    // field pictures imField1..imField64
inline constexpr int PiecesPerSide = 16; // also the palette's slots
inline constexpr int FirstPawnSlot = 9;  // slots 9..16 of a side (and of the palette) are pawns

// ---- Squares --------------------------------------------------------------------------------

// A field given by its column and row, both 1..8.
struct Square {
    int Col = 0;
    int Row = 0;
    auto operator<=>(const Square&) const = default; // column first, then row
};

constexpr bool OnBoard(int col, int row) {
    return col >= 1 && col <= BoardSize && row >= 1 && row <= BoardSize;
}
constexpr bool OnBoard(Square square) {
    return OnBoard(square.Col, square.Row);
}

// Field number (row - 1) * 8 + col: a1 is 1, h1 is 8, a2 is 9, h8 is 64.
constexpr int FieldNumber(int col, int row) {
    return (row - 1) * BoardSize + col;
}
constexpr int FieldNumber(Square square) {
    return FieldNumber(square.Col, square.Row);
}

// The square that field number 1..64 shows.
constexpr Square SquareOf(int number) {
    return {(number - 1) % BoardSize + 1, (number - 1) / BoardSize + 1};
}

// "e4" for column 5, row 4.
inline std::string FieldName(int col, int row) {
    return {static_cast<char>('a' + col - 1), static_cast<char>('0' + row)};
}
inline std::string FieldName(Square square) {
    return FieldName(square.Col, square.Row);
}

// ---- Colours --------------------------------------------------------------------------------
// A side, and the shade of a square: White (a light square) or Black (a dark square).

enum class Color : std::uint8_t { White, Black };

inline constexpr Color White = Color::White;
inline constexpr Color Black = Color::Black;

constexpr Color OtherColor(Color colour) {
    return colour == White ? Black : White;
}

// One value for each side, indexed by its colour: the piece lists, the check tables.
template <typename T> struct BySide {
    std::array<T, 2> Sides{};

    constexpr T& operator[](Color side) { return Sides[static_cast<std::size_t>(side)]; }
    constexpr const T& operator[](Color side) const {
        return Sides[static_cast<std::size_t>(side)];
    }
    bool operator==(const BySide&) const = default;
};

// The square colour of (col, row): dark when col + row is even, light when odd.
constexpr Color FieldColor(int col, int row) {
    return (col + row) % 2 == 0 ? Black : White;
}
constexpr Color FieldColor(Square square) {
    return FieldColor(square.Col, square.Row);
}

// A side's back row (its king and officers start there) and its pawns' start row.
constexpr int BackRow(Color colour) {
    return colour == White ? 1 : BoardSize;
}
constexpr int PawnRow(Color colour) {
    return colour == White ? 2 : BoardSize - 1;
}
// The row on which a pawn of `colour` is promoted: the other side's back row.
constexpr int PromotionRow(Color colour) {
    return BackRow(OtherColor(colour));
}

// ---- Castling columns -----------------------------------------------------------------------

inline constexpr int KingColumn = 5;          // e: the king's start column
inline constexpr int QueensideRookColumn = 1; // a
inline constexpr int KingsideRookColumn = 8;  // h
inline constexpr int QueensideKingTarget = 3; // c
inline constexpr int KingsideKingTarget = 7;  // g
inline constexpr int QueensideRookTarget = 4; // d
inline constexpr int KingsideRookTarget = 6;  // f

// ---- Pieces ---------------------------------------------------------------------------------

enum class PieceKind : std::uint8_t { King, Queen, Rook, Knight, Bishop, Pawn };
inline constexpr int PieceKindCount = 6;

// A piece as it stands on a field: its kind and its side.
struct Piece {
    PieceKind Kind = PieceKind::Pawn;
    Color Side = White;
    bool operator==(const Piece&) const = default;
};

// The kind of the piece in palette slot 1..16 (also piece k of a side's list): 1 king,
// 2 queen, 3-4 rook, 5-6 knight, 7-8 bishop, 9-16 pawn. Any other slot throws.
constexpr PieceKind KindOfSlot(int slot) {
    constexpr OneBasedArray<PieceKind, PiecesPerSide> Kinds{
        {PieceKind::King, PieceKind::Queen, PieceKind::Rook, PieceKind::Rook, PieceKind::Knight,
         PieceKind::Knight, PieceKind::Bishop, PieceKind::Bishop, PieceKind::Pawn, PieceKind::Pawn,
         PieceKind::Pawn, PieceKind::Pawn, PieceKind::Pawn, PieceKind::Pawn, PieceKind::Pawn,
         PieceKind::Pawn}};
    return Kinds[slot];
}

// ---- Moves ----------------------------------------------------------------------------------

// What a target field means for the piece that reaches it.
enum class MoveKind : std::uint8_t {
    Quiet,      // an empty field
    Capture,    // an opposing piece other than the king
    KingAttack, // the opposing king: the piece gives check there. The field is listed for
                // that reason, and a click on it is judged a valid move like any other target.
    Castling,   // the king's castling target
};

// ---- Training -------------------------------------------------------------------------------

// The five training modes of the Chess menu.
enum class TrainingMode : std::uint8_t { Setup, Moves, Castling, Begin, Position };

// What the next field or palette click chooses: a piece, or the field a chosen piece goes to;
// the castling exercise awaits the king, then its target, then the rook, and is then done.
enum class ClickStep : std::uint8_t { Piece, Field, King, Rook, Done };

// ---- Highlight frames -----------------------------------------------------------------------

inline constexpr int FrameCount = 32;
inline constexpr int SelectionFrame = 1;   // the selected piece, on the board or in the palette
inline constexpr int VerdictFrame = 2;     // the verdict on a clicked target
inline constexpr int FirstTargetFrame = 3; // frames 3..32: the targets that Show draws

// A frame colour as RGB.
struct FrameColor {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const FrameColor&) const = default;
};

inline constexpr FrameColor Blue{0x00, 0x00, 0xFF};
inline constexpr FrameColor Green{0x00, 0xFF, 0x00};
inline constexpr FrameColor Yellow{0xFF, 0xFF, 0x00};
inline constexpr FrameColor Red{0xFF, 0x00, 0x00};
inline constexpr FrameColor SpringGreen{0x00, 0xFA, 0x9A};

// The verdict on a clicked target: the move is valid, a valid capture, or invalid.
enum class Verdict : std::uint8_t { ValidMove, Capture, InvalidMove };

// What a highlight frame says about the picture it surrounds. Its colour follows from it.
enum class FrameMark : std::uint8_t {
    Selected,        // the chosen piece, on the board or in the palette
    Refused,         // a piece that may not be chosen now
    ValidMove,       // the verdicts on a clicked target
    Capture,         //
    InvalidMove,     // (also a refused placement)
    Target,          // a target that Show frames
    SpecialTarget,   // the same, diagonal for a queen or the castling target of a king
    CaptureTarget,   // a target that captures
    ForbiddenTarget, // a target that a table of the sample position forbids
};

constexpr FrameMark MarkOf(Verdict verdict) {
    switch (verdict) {
    case Verdict::ValidMove:
        return FrameMark::ValidMove;
    case Verdict::Capture:
        return FrameMark::Capture;
    case Verdict::InvalidMove:
        return FrameMark::InvalidMove;
    }
    throw std::invalid_argument("no such verdict");
}

// Blue for the chosen piece, green for a valid move, yellow for a capture, red for what is
// not allowed, spring green for the queen's diagonal and the castling targets.
constexpr FrameColor ColorOf(FrameMark mark) {
    switch (mark) {
    case FrameMark::Selected:
        return Blue;
    case FrameMark::ValidMove:
    case FrameMark::Target:
        return Green;
    case FrameMark::Capture:
    case FrameMark::CaptureTarget:
        return Yellow;
    case FrameMark::Refused:
    case FrameMark::InvalidMove:
    case FrameMark::ForbiddenTarget:
        return Red;
    case FrameMark::SpecialTarget:
        return SpringGreen;
    }
    throw std::invalid_argument("no such frame mark");
}

// ---- Messages -------------------------------------------------------------------------------

enum class MessageKind { Error, Information };

// One message box the program wants shown: its kind, caption and text.
struct Notice {
    MessageKind Kind = MessageKind::Information;
    std::string Caption;
    std::string Text;
    bool operator==(const Notice&) const = default;
};

} // namespace chess
