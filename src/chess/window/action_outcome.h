// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an action of the user did, as the training layer states it for the window to tell in
// words: a screen reader hears the outcomes of one action together once the action ends, in the
// order they happened. The training layer reports each one when it happens; the window words
// them and decides nothing.

#include <string>
#include <variant>
#include <vector>

#include "chess/model/types.h"

namespace chess {

namespace outcome {

// A mode started: its title and its one-line instruction (texts of the core, translated by
// the window).
struct ModeStarted {
    std::string Title;
    std::string Instruction;
    bool operator==(const ModeStarted&) const = default;
};

// Hints wrote a text into the hint box, or emptied it (an empty text).
struct HintShown {
    std::string Text;
    bool operator==(const HintShown&) const = default;
};

// Show framed the targets of the selected piece, in the order of their frames.
struct TargetsFramed {
    std::vector<Square> Fields;
    bool operator==(const TargetsFramed&) const = default;
};

// A click put a piece onto a field, or took the piece off again.
struct PiecePlaced {
    Square Field;
    PieceKind Kind;
    bool operator==(const PiecePlaced&) const = default;
};
struct PieceTakenOff {
    Square Field;
    PieceKind Kind;
    bool operator==(const PieceTakenOff&) const = default;
};

// A palette piece was chosen.
struct PaletteChosen {
    chess::Piece Piece;
    bool operator==(const PaletteChosen&) const = default;
};

// A piece on the board was selected, or let go.
struct PieceSelected {
    Square Field;
    chess::Piece Piece;
    bool operator==(const PieceSelected&) const = default;
};
struct PieceUnselected {
    Square Field;
    chess::Piece Piece;
    bool operator==(const PieceUnselected&) const = default;
};

// A click on a field was judged: the verdict frame stands around it.
struct FieldJudged {
    Square Field;
    chess::Verdict Verdict;
    bool operator==(const FieldJudged&) const = default;
};

// A message that the Options menu's switches kept back: no box was shown, but its text is
// still told with the action's outcome.
struct MessageKeptBack {
    Notice Message;
    bool operator==(const MessageKeptBack&) const = default;
};

} // namespace outcome

using Outcome = std::variant<outcome::ModeStarted, outcome::HintShown, outcome::TargetsFramed,
                             outcome::PiecePlaced, outcome::PieceTakenOff, outcome::PaletteChosen,
                             outcome::PieceSelected, outcome::PieceUnselected, outcome::FieldJudged,
                             outcome::MessageKeptBack>;

} // namespace chess
