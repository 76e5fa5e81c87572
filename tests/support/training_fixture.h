// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The training logic over the recording view, started as the program starts it, for driving
// handlers and field clicks by field name ("e4") and comparing what the window was asked to
// show, line by line.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "chess/model/notation.h"
#include "chess/model/types.h"
#include "chess/window/picture_files.h"
#include "chess/window/training.h"
#include "support/recording_view.h"
#include "support/test_notation.h"

namespace testing_support {

// The square of a field named like "e4"; the name must be one of the board's.
inline Square At(std::string_view name) {
    const std::optional<Square> square = ParseField(name);
    if (!square) throw std::invalid_argument("no field named " + std::string(name));
    return *square;
}
inline int Number(std::string_view name) {
    return FieldNumber(At(name));
}

// The log lines the recording view writes for a frame, a message box and a field picture.
// Picture paths are written as the program writes them on every system ("./res/..."), and
// compared in the platform's separators, as the program loads them.
inline std::string FrameLine(int frame, std::string_view field, FrameMark mark) {
    return "ShowFrame " + std::to_string(frame) + " field " + std::to_string(Number(field)) + " " +
           Describe(ColorOf(mark)) + " " + Describe(mark);
}
inline std::string ErrorLine(std::string_view caption, std::string_view text) {
    return "ShowMessage error \"" + std::string(caption) + "\" \"" + std::string(text) + "\"";
}
inline std::string InfoLine(std::string_view caption, std::string_view text) {
    return "ShowMessage information \"" + std::string(caption) + "\" \"" + std::string(text) + "\"";
}
// The picture lines take a path written as "./res/..." and expect it in the form the program
// hands to the window, with the platform's separators.
inline std::string PictureLine(std::string_view field, std::string_view path) {
    return "LoadPicture field " + std::to_string(Number(field)) + " " +
           NativePath(std::string(path));
}
inline std::string PaletteLine(int slot, std::string_view path) {
    return "LoadPicture palette " + std::to_string(slot) + " " + NativePath(std::string(path));
}

class TrainingTest : public ::testing::Test {
  protected:
    RecordingView view;
    Training training{view};
    TrainingState& state = training.State();

    TrainingTest() { training.FormCreate(); }

    // Chooses the user's colour from the Options menu.
    void PlayAs(Color colour) {
        if (colour == White)
            training.mOptionsColorWhiteClick();
        else
            training.mOptionsColorBlackClick();
    }
    void Switches(bool errorsOff, bool infoOff) {
        view.Marks[OptionItem::mOptionsErrors] = errorsOff;
        view.Marks[OptionItem::mOptionsMess] = infoOff;
    }
    // Runs a mode command and forgets what it logged.
    void Start(void (Training::*command)()) {
        (training.*command)();
        view.ClearLog();
    }
    void Click(std::string_view field) { training.imFieldClick(Number(field)); }
    // Chooses palette slot `slot`, then clicks `field`: how a palette piece is placed.
    void Place(int slot, std::string_view field) {
        training.imPiecesClick(slot);
        Click(field);
    }
    void Clicks(std::initializer_list<std::string_view> fields) {
        for (std::string_view field : fields)
            Click(field);
    }
    const TField& Field(std::string_view name) const {
        return training.State().Board(At(name).Col, At(name).Row);
    }
    // "king w" for a white king, "" for an empty field.
    std::string PieceOn(int col, int row) const {
        const TField& field = training.State().Board(col, row);
        if (!field.Piece) return "";
        return std::string(PieceName(field.Piece->Kind)) + " " + ColorLetter(field.Piece->Side);
    }
    std::string PieceOn(std::string_view name) const { return PieceOn(At(name).Col, At(name).Row); }
    int PiecesOnBoard() const {
        int count = 0;
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                count += state.Board(c, r).Piece ? 1 : 0;
        return count;
    }
    bool AnyFrameVisible() const {
        for (int f = 1; f <= FrameCount; ++f)
            if (view.Frames[f].Visible) return true;
        return false;
    }
    void ExpectSelected(std::string_view name) const { EXPECT_EQ(state.SelField, At(name)); }
    // Frame 2 shows the verdict on `name`, in its colour.
    void ExpectVerdict(std::string_view name, Verdict verdict) const {
        EXPECT_TRUE(view.Frames[2].Visible);
        EXPECT_EQ(view.Frames[2].Where, FieldPicture(At(name).Col, At(name).Row));
        EXPECT_EQ(Describe(view.Frames[2].Mark), Describe(verdict));
        EXPECT_EQ(Describe(view.Frames[2].Colour), Describe(ColorOf(MarkOf(verdict))));
    }
    void ExpectNothingSelected() const { EXPECT_EQ(state.SelField, std::nullopt); }
};

// The click tests use the same fixture.
using ClickTest = TrainingTest;

} // namespace testing_support
