// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session of user actions against the training logic, checking after every
// action the invariants of the board, its pictures, the mode, the click state and the frames.
// Reproducible: the seed is printed with every failure; QUORVANE_SEED runs one chosen seed.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "chess/window/picture_files.h"
#include "chess/window/training.h"
#include "support/recording_view.h"
#include "support/seeded_session.h"
#include "support/session_invariants.h"
#include "support/test_notation.h"

using namespace chess;
using namespace testing_support;

namespace {

constexpr int ActionsPerSession = 20000;

class Session {
  public:
    explicit Session(unsigned seed) : random_(seed) { training_.FormCreate(); }

    // One random user action; returns its description.
    std::string Act() {
        view_.ClearLog();
        const int kind = Pick(0, 9);
        if (kind <= 4) { // most actions are clicks on the board
            const int field = Pick(1, 64);
            training_.imFieldClick(field);
            return "field " + std::to_string(field);
        }
        if (kind <= 6) {
            const int slot = Pick(1, 16);
            if (!view_.PaletteEnabled[slot]) return "disabled palette " + std::to_string(slot);
            training_.imPiecesClick(slot);
            return "palette " + std::to_string(slot);
        }
        if (kind == 7) return Button();
        return MenuCommand();
    }

    // Checks every invariant; returns a description of the first one broken, or "".
    std::string Broken() {
        const TrainingState& s = training_.State();
        const std::string model = BrokenModel(s, drawn_);
        if (!model.empty()) return model;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r) {
                const std::string& shown = view_.FieldPictures[FieldNumber(c, r)];
                if (shown != FieldFile(s.Board(c, r), {c, r}).Path)
                    return "picture " + shown + Where(c, r);
            }
        for (int frame = 1; frame <= 32; ++frame) {
            const ShownFrame& shown = view_.Frames[frame];
            if (!shown.Visible) continue;
            const int n = shown.Where.Number;
            const bool field = shown.Where.Kind == PictureKind::Field && n >= 1 && n <= 64;
            const bool palette = shown.Where.Kind == PictureKind::Palette && n >= 1 && n <= 16;
            if (!field && !palette) return "frame " + std::to_string(frame) + " on nothing";
        }
        return {};
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Button() {
        switch (Pick(0, 2)) {
        case 0:
            training_.btHintClick();
            return "Hints";
        case 1:
            training_.btShowClick();
            return "Show";
        default:
            // The Pawns button is shown only in the set-up mode.
            if (training_.State().Mode != TrainingMode::Setup) return "Pawns (hidden)";
            training_.btPawnsClick();
            return "Pawns";
        }
    }

    std::string MenuCommand() {
        struct Command {
            const char* Name;
            std::function<void()> Run;
        };
        const Command commands[] = {
            {"Chessboard setup", [&] { training_.mChessSetupClick(); }},
            {"Piece movements", [&] { training_.mChessPiecesClick(); }},
            {"Castling", [&] { training_.mChessCastlingClick(); }},
            {"Game opening", [&] { training_.mChessBeginClick(); }},
            {"Game position",
             [&] {
                 view_.SelectInChooser(Pick(1, 6));
                 training_.mChessGameClick();
             }},
            {"White", [&] { training_.mOptionsColorWhiteClick(); }},
            {"Black", [&] { training_.mOptionsColorBlackClick(); }},
            {"Disable info messages", [&] { training_.mOptionsMessClick(); }},
            {"Disable error messages", [&] { training_.mOptionsErrorsClick(); }},
            {"Quick start", [&] { training_.mHelpQuickClick(); }},
            {"About", [&] { training_.mHelpAboutClick(); }},
        };
        const Command& command = commands[Pick(0, std::size(commands) - 1)];
        command.Run();
        if (PlaysOnTheBoard(training_.State().Mode)) drawn_ = training_.State().Board;
        return command.Name;
    }

    std::mt19937 random_;
    RecordingView view_;
    Training training_{view_};
    TBoard drawn_; // the board the opening or game-position command drew
};

} // namespace

TEST(RandomSession, InvariantsHoldAfterEveryAction) {
    for (unsigned seed : SeedsOrDefault({1, 2, 3, 4, 5, 20261215})) {
        Session session(seed);
        if (!RunChecked(session, seed, ActionsPerSession, 8)) return;
    }
}
