// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears after an action, made from what the action did to the window.
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "chess/model/notation.h"
#include "chess/window/qt/action_speech.h"

namespace {

using chess::qt::ActionSpeech;

chess::Picture Field(const char* name) {
    const chess::Square square = chess::ParseField(name).value();
    return chess::FieldPicture(square.Col, square.Row);
}

// A white piece, or an empty square.
chess::PictureFile Shows(std::optional<chess::PieceKind> kind) {
    if (!kind) return {"", std::nullopt};
    return {"", chess::Piece{*kind, chess::White}};
}

struct Case {
    const char* Name;
    std::function<void(ActionSpeech&)> Before; // an earlier action
    std::function<void(ActionSpeech&)> Action;
    const char* Said;
};

class ActionWords : public ::testing::TestWithParam<Case> {};

TEST_P(ActionWords, SayWhatTheActionDid) {
    ActionSpeech speech;
    speech.PictureLoaded(chess::PalettePicture(1), Shows(chess::PieceKind::King));
    speech.PictureLoaded(Field("e2"), Shows(chess::PieceKind::Pawn));
    speech.PictureLoaded(Field("h8"), Shows(chess::PieceKind::King));
    if (GetParam().Before) {
        speech.Start();
        GetParam().Before(speech);
        (void)speech.Finish();
    }
    speech.Start();
    GetParam().Action(speech);
    EXPECT_EQ(speech.Finish().toStdString(), GetParam().Said);
}

using chess::Blue;
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionWords,
    ::testing::Values(
        Case{"PaletteChoice", nullptr,
             [](ActionSpeech& s) { s.FrameShown(1, chess::PalettePicture(1), Blue); },
             "white king chosen."},
        Case{"Placement", nullptr,
             [](ActionSpeech& s) {
                 s.PictureLoaded(Field("d1"), Shows(chess::PieceKind::Queen));
                 s.PictureLoaded(chess::PalettePicture(2), Shows(std::nullopt));
                 s.FrameHidden(1);
             },
             "queen on d1."},
        Case{"Removal", nullptr,
             [](ActionSpeech& s) { s.PictureLoaded(Field("h8"), Shows(std::nullopt)); },
             "king removed from h8."},
        Case{"Selection", nullptr, [](ActionSpeech& s) { s.FrameShown(1, Field("e2"), Blue); },
             "e2, white pawn, selected."},
        Case{"Unselection", [](ActionSpeech& s) { s.FrameShown(1, Field("e2"), Blue); },
             [](ActionSpeech& s) {
                 for (int frame = 1; frame <= chess::FrameCount; ++frame)
                     s.FrameHidden(frame);
             },
             "e2, white pawn, not selected."},
        Case{"ValidMoveWhileTheSelectionStays",
             [](ActionSpeech& s) { s.FrameShown(1, Field("e2"), Blue); },
             [](ActionSpeech& s) { s.FrameShown(2, Field("e4"), chess::Green); },
             "e4: valid move."},
        Case{"Capture", nullptr,
             [](ActionSpeech& s) { s.FrameShown(2, Field("d5"), chess::Yellow); }, "d5: capture."},
        Case{"InvalidMoveWithTheReasonOfASilencedBox", nullptr,
             [](ActionSpeech& s) {
                 s.FrameShown(2, Field("e5"), chess::Red);
                 s.MessageKeptBack(QStringLiteral("This move would put the white king into "
                                                  "check!"));
             },
             "e5: invalid move. This move would put the white king into check!"},
        Case{"ModeStart", nullptr,
             [](ActionSpeech& s) {
                 s.PictureLoaded(Field("e4"), Shows(chess::PieceKind::Pawn));
                 s.TitleSet(QStringLiteral("Game opening."));
                 s.MemoAdded(chess::Memo::edInstructions, QStringLiteral("Select a piece"));
                 s.MemoAdded(chess::Memo::edInstructions2, QStringLiteral("More."));
             },
             "Game opening. Select a piece."},
        Case{"HintOfSeveralLines", nullptr,
             [](ActionSpeech& s) {
                 s.MemoAdded(chess::Memo::edHint, QStringLiteral("General rule.\r\nThe pawn"));
                 s.MemoAdded(chess::Memo::edHint, QStringLiteral("moves."));
             },
             "General rule. The pawn moves."},
        Case{"ShowWithTargets", nullptr,
             [](ActionSpeech& s) {
                 s.FrameShown(3, Field("e3"), chess::Green);
                 s.FrameShown(4, Field("e4"), chess::Green);
             },
             "2 targets: e3, e4."},
        Case{"NothingChanged", nullptr, [](ActionSpeech&) {}, ""}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.Name); });

} // namespace
