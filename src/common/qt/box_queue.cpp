// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/box_queue.h"

#include <QDialog>

#include "common/qt/event_guard.h"

namespace common::qt {

// A function-local static, built on first use: the one queue every window shares.
BoxQueue& BoxQueue::Instance() {
    static BoxQueue queue;
    return queue;
}

void BoxQueue::Open(QDialog* box, std::function<void()> answered) {
    waiting_.push_back({box, true, std::move(answered)});
    Go();
}

void BoxQueue::Then(std::function<void()> step) {
    // Runs at once only when no box is open, nothing waits and Go is not draining; otherwise the
    // step queues, keeping its place behind earlier boxes.
    if (Idle() && !going_) {
        step();
        return;
    }
    waiting_.push_back({nullptr, false, std::move(step)});
    Go();
}

bool BoxQueue::Idle() const {
    return !open_ && waiting_.empty();
}

// A step that waited runs outside its handler: a failure is reported as the handler's would be.
void BoxQueue::Go() {
    // Guards against re-entry: a step run below may call Open or Then, which call Go again, and
    // this loop then picks up what they added.
    if (going_) return;
    going_ = true;
    while (!open_ && !waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!next.IsBox) {
            RunGuarded(nullptr, next.Step);
            continue;
        }
        if (!next.Box) continue; // a box that is gone opens no more
        open_ = next.Box;
        answered_ = std::move(next.Step);
        connect(open_, &QDialog::finished, this, &BoxQueue::Answered, Qt::UniqueConnection);
        open_->setWindowModality(Qt::ApplicationModal);
        open_->show();
    }
    going_ = false;
}

void BoxQueue::Answered() {
    if (open_) disconnect(open_, &QDialog::finished, this, &BoxQueue::Answered);
    open_ = nullptr;
    // The callback is moved out before it runs, so a box it opens can set answered_ without
    // overwriting the running function.
    if (std::function<void()> answered = std::move(answered_)) {
        answered_ = nullptr;
        RunGuarded(nullptr, answered);
    }
    Go();
}

} // namespace common::qt
