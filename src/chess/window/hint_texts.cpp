#include "chess/window/hint_texts.h"

#include "chess/model/notation.h"
#include "chess/model/one_based_array.h"

namespace chess {

namespace {

// One rule text per piece kind: 1 king, 2 queen, 3 rook, 4 knight, 5 bishop, 6 pawn.
constexpr OneBasedArray<std::string_view, 6> PieceRules{{
    "The king can only move one square in any direction - up, down, to the sides, and "
    "diagonally.",
    "The queen can move as far as she wants in any one straight direction - forward, backward, "
    "sideways, or diagonally (in fact a combination of the rook and bishop moves).",
    "The rooks may move as far as they want, but only forward, backward, and to the sides.",
    "The knights move going two squares in one direction, and then one more move at a 90 degree "
    "angle, just like the shape of an \u201cL\u201d (being allowed to jump over other pieces).",
    "The bishops may move as far as they want, but only diagonally. This means: Each bishop "
    "starts on one color (light or dark) and must always stay on that color.",
    "The pawns can only move forward one square at a time, except for their very first move "
    "where they can move forward two squares.",
}};

constexpr std::string_view SetupHint =
    "The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The "
    "rooks go in the corners, "
    "then the knights next to them, followed by the bishops. "
    "The king is placed on the \"e\" column, the queen on the \"d\" column, with the rule saying "
    "that the queen always goes on her "
    "own matching color (white queen on white, black queen on black).";

constexpr std::string_view CastlingHint =
    "Castling consists in moving the king two squares over to one side and then move the rook "
    "from that side's "
    "corner to right next to the king on the opposite side. For further details, please, see "
    "the Chess help text.";

// The general rules of the opening and game-position modes, ending in a line break. With a
// piece selected in the opening, or the king selected in a game position, only the first
// sentence stands, in the singular.
std::string GeneralRules(const HintRequest& request) {
    const bool position = request.Mode == "position";
    const bool king = request.Selected && request.SelectedPiece == "king";
    const bool singular = (request.Mode == "begin" && request.Selected) || (position && king);
    std::string text = singular ? "General rule: You may not capture your own pieces."
                                : "General rules: You may not capture your own pieces.";
    if (!request.Selected) text += " Except with the knight, you may not jump over other pieces.";
    if (position && !king) text += " You cannot move a piece, if this sets your king into check.";
    return text + "\r\n";
}

} // namespace

std::string_view PieceRule(PieceKind kind) {
    return PieceRules[static_cast<int>(kind)];
}

std::optional<std::string_view> ModeHint(std::string_view mode) {
    if (mode == "setup") return SetupHint;
    if (mode == "castling") return CastlingHint;
    return std::nullopt;
}

std::string HintText(const HintRequest& request) {
    const bool onBoard = request.Mode == "begin" || request.Mode == "position";
    std::string text = onBoard ? GeneralRules(request) : "";
    const bool withPiece =
        onBoard ? request.Selected : request.Mode == "moves" && request.PaletteIndex != 0;
    if (!withPiece) return text;
    const PieceKind kind = KindOfSlot(request.PaletteIndex);
    text += PieceRule(kind);
    // Only the knight jumps.
    if (onBoard && kind != PieceKind::Knight) text += " You may not jump over other pieces.";
    if (request.Mode == "position" && kind == PieceKind::Pawn)
        text += " Pawns can only capture one square diagonally in front of them.";
    if (request.Mode == "position" && kind == PieceKind::King)
        text += " The king may never move himself into check.";
    return text;
}

int PaletteNumber(std::string_view name, int fallback) {
    int number = fallback;
    for (int k = 1; k <= FirstPawnSlot; ++k)
        if (PaletteNames[k] == name) number = k;
    return number;
}

} // namespace chess
