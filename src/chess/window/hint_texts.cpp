// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/hint_texts.h"

#include <array>

#include "chess/model/keyed_table.h"
#include "chess/window/training_state.h"
#include "common/translatable.h"

namespace chess {

namespace {

// The hint of a piece kind. Each is one whole text, so that a translation can join its
// sentences as its language needs.
struct PieceHint {
    // The key of the row: the static_assert after the table checks the rows against these keys, so
    // HintOf can look up each kind.
    PieceKind Kind;
    std::string_view Rule;     // the piece movements: the rule alone
    std::string_view Opening;  // the game opening: besides, only the knight jumps
    std::string_view Position; // a game position: besides, how pawns capture, the king's check
};

// The table has exactly PieceKindCount rows, one per kind. Each row holds three whole texts, so a
// translation never joins fragments. The later texts repeat the earlier ones with sentences added.
constexpr std::array<PieceHint, PieceKindCount> PieceHints{{
    {
        PieceKind::King,
        QT_TRANSLATE_NOOP(
            "Quorvane",
            "The king can only move one square in any direction - up, down, to the sides, and "
            "diagonally."),
        QT_TRANSLATE_NOOP(
            "Quorvane",
            "The king can only move one square in any direction - up, down, to the sides, and "
            "diagonally. You may not jump over other pieces."),
        QT_TRANSLATE_NOOP(
            "Quorvane",
            "The king can only move one square in any direction - up, down, to the sides, and "
            "diagonally. You may not jump over other pieces. The king may never move himself into "
            "check."),
    },
    {
        PieceKind::Queen,
        QT_TRANSLATE_NOOP(
            "Quorvane",
            "The queen can move as far as she wants in any one straight direction - forward, "
            "backward, "
            "sideways, or diagonally (in fact a combination of the rook and bishop moves)."),
        QT_TRANSLATE_NOOP("Quorvane", "The queen can move as far as she wants in any one straight "
                                      "direction - forward, backward, "
                                      "sideways, or diagonally (in fact a combination of the rook "
                                      "and bishop moves). You may not jump over other pieces."),
        QT_TRANSLATE_NOOP("Quorvane", "The queen can move as far as she wants in any one straight "
                                      "direction - forward, backward, "
                                      "sideways, or diagonally (in fact a combination of the rook "
                                      "and bishop moves). You may not jump over other pieces."),
    },
    {
        PieceKind::Rook,
        QT_TRANSLATE_NOOP("Quorvane", "The rooks may move as far as they want, but only forward, "
                                      "backward, and to the sides."),
        QT_TRANSLATE_NOOP("Quorvane",
                          "The rooks may move as far as they want, but only forward, backward, and "
                          "to the sides. You may not jump over other pieces."),
        QT_TRANSLATE_NOOP("Quorvane",
                          "The rooks may move as far as they want, but only forward, backward, and "
                          "to the sides. You may not jump over other pieces."),
    },
    {
        PieceKind::Knight,
        QT_TRANSLATE_NOOP("Quorvane", "The knights move going two squares in one direction, and "
                                      "then one more move at a 90 degree "
                                      "angle, just like the shape of an \u201cL\u201d (being "
                                      "allowed to jump over other pieces)."),
        QT_TRANSLATE_NOOP("Quorvane", "The knights move going two squares in one direction, and "
                                      "then one more move at a 90 degree "
                                      "angle, just like the shape of an \u201cL\u201d (being "
                                      "allowed to jump over other pieces)."),
        QT_TRANSLATE_NOOP("Quorvane", "The knights move going two squares in one direction, and "
                                      "then one more move at a 90 degree "
                                      "angle, just like the shape of an \u201cL\u201d (being "
                                      "allowed to jump over other pieces)."),
    },
    {
        PieceKind::Bishop,
        QT_TRANSLATE_NOOP(
            "Quorvane", "The bishops may move as far as they want, but only diagonally. This "
                        "means: Each bishop "
                        "starts on one color (light or dark) and must always stay on that color."),
        QT_TRANSLATE_NOOP("Quorvane", "The bishops may move as far as they want, but only "
                                      "diagonally. This means: Each bishop "
                                      "starts on one color (light or dark) and must always stay on "
                                      "that color. You may not jump over other pieces."),
        QT_TRANSLATE_NOOP("Quorvane", "The bishops may move as far as they want, but only "
                                      "diagonally. This means: Each bishop "
                                      "starts on one color (light or dark) and must always stay on "
                                      "that color. You may not jump over other pieces."),
    },
    {
        PieceKind::Pawn,
        QT_TRANSLATE_NOOP("Quorvane", "The pawns can only move forward one square at a time, "
                                      "except for their very first move "
                                      "where they can move forward two squares."),
        QT_TRANSLATE_NOOP(
            "Quorvane",
            "The pawns can only move forward one square at a time, except for their very first "
            "move "
            "where they can move forward two squares. You may not jump over other pieces."),
        QT_TRANSLATE_NOOP("Quorvane",
                          "The pawns can only move forward one square at a time, except for their "
                          "very first move "
                          "where they can move forward two squares. You may not jump over other "
                          "pieces. Pawns can only capture one square diagonally in front of them."),
    },
}};

// This check runs at compile time, so a missing, extra or reordered row stops the build instead of
// showing another piece's hint.
static_assert(IndexedByKey(PieceHints, &PieceHint::Kind));

// The reference points into the constexpr table, so it stays valid for the whole run.
const PieceHint& HintOf(PieceKind kind) {
    return EntryOf(PieceHints, kind);
}

// Shown unchanged whatever is selected: ModeHint returns it for Setup only.
constexpr std::string_view SetupHint = QT_TRANSLATE_NOOP(
    "Quorvane",
    "The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The "
    "rooks go in the corners, "
    "then the knights next to them, followed by the bishops. "
    "The king is placed on the \"e\" column, the queen on the \"d\" column, with the rule saying "
    "that the queen always goes on her "
    "own matching color (white queen on white, black queen on black).");

constexpr std::string_view CastlingHint = QT_TRANSLATE_NOOP(
    "Quorvane",
    "Castling consists in moving the king two squares over to one side and then move the rook "
    "from that side's "
    "corner to right next to the king on the opposite side. For further details, please, see "
    "the Chess help text.");

// The general rules of the opening and game-position modes, ending in a line break. With a
// piece selected in the opening, or the king selected in a game position, only the first
// sentence stands, in the singular. Without a selection the rule about jumping follows; in a
// game position, unless the king is selected, the rule about the own king.
std::string GeneralRules(const HintRequest& request) {
    // These three flags pick one of the four texts below.
    const bool position = request.Mode == TrainingMode::Position;
    const bool selected = request.Piece.has_value();
    // Comparing the optional with a kind is false when no piece is selected, so king implies
    // selected.
    const bool king = request.Piece == PieceKind::King;
    // Example: Begin with a knight selected gives singular. Position with the king gives singular.
    // Position with a queen gives neither, so the last branch applies: own pieces and own king,
    // without the jumping rule.
    const bool singular = (request.Mode == TrainingMode::Begin && selected) || (position && king);
    std::string_view text;
    // Order matters: singular is tested first, so Position with the king never reaches the check
    // sentences of the later branches.
    if (singular)
        text = QT_TRANSLATE_NOOP("Quorvane", "General rule: You may not capture your own pieces.");
    else if (!position)
        text = QT_TRANSLATE_NOOP("Quorvane",
                                 "General rules: You may not capture your own pieces. Except with "
                                 "the knight, you may not jump over other pieces.");
    else if (!selected)
        text = QT_TRANSLATE_NOOP(
            "Quorvane",
            "General rules: You may not capture your own pieces. Except with the knight, you may "
            "not jump over other pieces. You cannot move a piece, if this sets your king into "
            "check.");
    else
        text = QT_TRANSLATE_NOOP("Quorvane",
                                 "General rules: You may not capture your own pieces. You cannot "
                                 "move a piece, if this sets your king into check.");
    // The line break always ends the text, so the piece text that HintText appends starts on a new
    // line; without a piece the hint ends in this break.
    return std::string(text) + "\r\n";
}

} // namespace

// The bare rule of the kind, the same in every mode.
std::string_view PieceRule(PieceKind kind) {
    return HintOf(kind).Rule;
}

// Only Setup and Castling have such a text; every other mode gets nullopt.
std::optional<std::string_view> ModeHint(TrainingMode mode) {
    if (mode == TrainingMode::Setup) return SetupHint;
    if (mode == TrainingMode::Castling) return CastlingHint;
    return std::nullopt;
}

std::string HintText(const HintRequest& request) {
    // Modes for which PlaysOnTheBoard holds start with the general rules; all other modes start
    // from an empty string.
    const bool onBoard = PlaysOnTheBoard(request.Mode);
    std::string text = onBoard ? GeneralRules(request) : "";
    // A piece text is added only when a piece is given and the mode is either played on the board
    // or Moves. In any other case the result is the general rules or empty.
    const bool withPiece = request.Piece && (onBoard || request.Mode == TrainingMode::Moves);
    if (!withPiece) return text;
    // The dereference is safe because withPiece is true only when request.Piece holds a value.
    const PieceHint& hint = HintOf(*request.Piece);
    // Position takes the longest text. Other board modes take the opening text. Moves, when not a
    // board mode, takes the rule alone, for example just the knight's L-shaped move with nothing
    // before it.
    if (request.Mode == TrainingMode::Position)
        text += hint.Position;
    else if (onBoard)
        text += hint.Opening;
    else
        text += hint.Rule;
    return text;
}

} // namespace chess
