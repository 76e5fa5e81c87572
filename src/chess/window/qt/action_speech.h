// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says after one action of the user (a click, a key, a button, a menu
// command), made from what the action did to the window: the pictures it loaded, the frames it
// drew or hid, the title and texts it wrote, and the messages the switches kept back. The
// training logic decides; this only puts its visible outcome into words:
//   a mode's start           "Game opening. Select a piece."
//   a hint                   the hint text
//   Show with targets        "3 targets: e3, e4, f3"
//   a verdict                "e4: valid move", "d5: capture", "e5: invalid move", each
//                            followed by the reason of a message kept back
//   a palette piece chosen   "white king chosen"
//   a piece on the board     "e2, white pawn, selected"; again: "e2, white pawn, not selected"
//   a piece placed or moved  "king on h8"; taken away: "king removed from h8"
// The texts are translated as the window's other texts are.

#include <QString>
#include <QStringList>
#include <vector>

#include "chess/model/one_based_array.h"
#include "chess/model/picture.h"
#include "chess/model/types.h"
#include "chess/window/chess_view.h"

namespace chess::qt {

class ActionSpeech {
  public:
    // A new action begins: forgets what the last one did (but not where the frames stand).
    void Start();

    void PictureLoaded(Picture picture, const PictureFile& file);
    void FrameShown(int frame, Picture picture, FrameColor colour);
    void FrameHidden(int frame);
    void TitleSet(const QString& title);
    void MemoAdded(Memo memo, const QString& text);
    void MessageShown();
    // A message the switches kept back: its text becomes the reason of the verdict.
    void MessageKeptBack(const QString& text);

    // The words for the action that ends; empty when it changed nothing worth saying.
    QString Finish() const;
    // Whether the action started a mode or showed a message box: the board cursor is then
    // announced again.
    bool CursorToAnnounce() const { return modeStarted_ || boxShown_; }

  private:
    struct Loaded {
        Picture At;
        PictureFile Before; // what the field showed before
        PictureFile File;
    };
    struct Frame {
        Picture At{};
        FrameColor Colour{};
        bool Shown = false;
    };

    QString Verdict() const;
    QString Selection() const;
    QString Placement() const;

    OneBasedArray<Frame, FrameCount> frames_{};
    OneBasedArray<PictureFile, FieldCount> fields_{}; // what each field shows
    OneBasedArray<PictureFile, PiecesPerSide> palette_{};
    Frame selectionBefore_{};
    std::vector<Loaded> loaded_;
    QString title_;
    QStringList instructions_;
    QStringList hint_;
    QStringList reasons_;
    bool modeStarted_ = false;
    bool boxShown_ = false;
    bool verdictShown_ = false;
    bool targetsShown_ = false;
};

} // namespace chess::qt
