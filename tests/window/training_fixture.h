#pragma once
// A Training over a RecordingView, created as the program starts it.

#include <gtest/gtest.h>

#include "chess/window/display.h"
#include "chess/window/training.h"
#include "support/recording_view.h"

namespace testing_support {

class TrainingTest : public ::testing::Test {
  protected:
    TrainingTest() { training.FormCreate(); }

    chess::TrainingState& state() { return training.State(); }
    // The model content of a field as "pawn w", or "" when empty.
    std::string At(int col, int row) {
        const chess::TField& f = state().Board(col, row);
        return f.Piece.empty() ? "" : f.Piece + " " + f.PieceColor;
    }
    int PiecesOnBoard() {
        int count = 0;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                count += state().Board(c, r).Piece.empty() ? 0 : 1;
        return count;
    }
    bool AnyFrameVisible() const {
        for (int f = 1; f <= 32; ++f)
            if (view.Frames[f].Visible) return true;
        return false;
    }

    RecordingView view;
    chess::Training training{view};
};

} // namespace testing_support
