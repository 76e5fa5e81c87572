// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says after one action of the user (a click, a key, a button, a menu
// command): the outcomes the training layer reported, each put into words in the user's
// language, in the order they happened. The examples are English:
//   a mode's start           "Game opening moves. Try the moves at the opening of the game."
//   a hint                   the hint text
//   Show                     "3 targets: e3, e4, f3."
//   a verdict                "e4: valid move.", "d5: capture.", "e5: invalid move."
//   a palette piece chosen   "white king chosen."
//   a piece on the board     "e2, white pawn, selected."; again: "e2, white pawn, not selected."
//   a piece placed           "king on h8."; taken off: "king removed from h8."
//   a message kept back      its text

#include <QString>
#include <QStringList>

#include "chess/window/action_outcome.h"

namespace chess::qt {

// The words for one outcome; empty where there is nothing to say (Show without targets, a
// hint box emptied).
QString OutcomeWords(const Outcome& outcome);

class ActionSpeech {
  public:
    void Start();
    // The training layer reported what the action did.
    void Heard(const Outcome& outcome);
    void BoxShown() { boxShown_ = true; }

    // The words for the action that ends, on one line; empty when it did nothing worth saying.
    QString Finish() const;
    // Whether the action started a mode or showed a message box: the board cursor is then
    // announced again.
    bool CursorToAnnounce() const { return modeStarted_ || boxShown_; }

  private:
    QStringList words_;
    bool modeStarted_ = false;
    bool boxShown_ = false;
};

} // namespace chess::qt
