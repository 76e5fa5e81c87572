// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which the user meets an action's boxes, the same on every platform. No handler
// waits for a box (in the browser nothing may block): a modal box or dialog opens at once and
// the handler goes on, but the boxes of one action open one after the other, never stacked, and
// whatever the window is asked to show after a box waits until that box is answered. Nothing
// behind a box can be clicked: a box is modal to the whole application.
//
// A window hands each change of what it shows to Then(), and each box to Open(); both keep the
// order in which they came. While nothing waits, Then() runs its step at once.

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

class QDialog;

namespace common::qt {

class BoxQueue : public QObject {
  public:
    // The one queue of the application.
    static BoxQueue& Instance();

    // Opens `box` modally once everything before it is done; `answered` runs when it closes,
    // before anything that came after it.
    void Open(QDialog* box, std::function<void()> answered = {});
    // Runs `step` once everything before it is done: at once while nothing waits.
    void Then(std::function<void()> step);
    // Whether no box is open and nothing waits.
    bool Idle() const;

  private:
    struct Waiting {
        QPointer<QDialog> Box; // a box to open, or none for a step
        bool IsBox = false;
        std::function<void()> Step; // the step, or what runs when the box is answered
    };

    // Runs the steps that wait, up to the next box, which it opens.
    void Go();
    void Answered();

    std::deque<Waiting> waiting_;
    QPointer<QDialog> open_;
    std::function<void()> answered_;
    bool going_ = false;
};

} // namespace common::qt
