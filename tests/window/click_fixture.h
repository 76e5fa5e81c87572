#pragma once
// A training window over the recording view, for driving field clicks by field name
// ("e4") and comparing what the window was asked to show, line by line.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "chess/model/notation.h"
#include "chess/window/display.h"
#include "chess/window/training.h"
#include "support/recording_view.h"

namespace testing_support {

struct Square {
    int Col = 0;
    int Row = 0;
};

// The column and row of a field named like "e4".
inline Square At(std::string_view name) {
    return {name[0] - 'a' + 1, name[1] - '0'};
}
inline int Number(std::string_view name) {
    return FieldNumber(At(name).Col, At(name).Row);
}

// The log lines the recording view writes for a frame and for a message box.
inline std::string FrameLine(int frame, std::string_view field, FrameColor colour) {
    return "ShowFrame " + std::to_string(frame) + " field " + std::to_string(Number(field)) + " " +
           Describe(colour);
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

class ClickTest : public ::testing::Test {
  protected:
    RecordingView view;
    Training training{view};
    TrainingState& state = training.State();

    ClickTest() { training.FormCreate(); }

    // Chooses the user's colour from the Options menu.
    void PlayAs(char colour) {
        if (colour == 'w')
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
    void Clicks(std::initializer_list<std::string_view> fields) {
        for (std::string_view field : fields)
            Click(field);
    }
    const TField& Field(std::string_view name) const {
        return training.State().Board(At(name).Col, At(name).Row);
    }
    // "king w" for a white king, "" for an empty field.
    std::string PieceOn(std::string_view name) const {
        const TField& field = Field(name);
        return field.Piece.empty() ? "" : field.Piece + " " + field.PieceColor;
    }
    void ExpectSelected(std::string_view name) const {
        EXPECT_EQ(state.SelCol, At(name).Col);
        EXPECT_EQ(state.SelRow, At(name).Row);
    }
    // Frame 2 shows the verdict on `name` in `colour`.
    void ExpectVerdict(std::string_view name, FrameColor colour) const {
        EXPECT_TRUE(view.Frames[2].Visible);
        EXPECT_EQ(view.Frames[2].Where, Field(name).Image);
        EXPECT_EQ(Describe(view.Frames[2].Colour), Describe(colour));
    }
    void ExpectNothingSelected() const {
        EXPECT_EQ(state.SelCol, 0);
        EXPECT_EQ(state.SelRow, 0);
    }
};

} // namespace testing_support
