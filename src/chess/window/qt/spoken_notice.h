// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words for a screen reader that no picture's name carries: what a click did ("king on h8",
// "e4: valid move"), a mode's start, a hint. Orca reads a notification as soon as it appears,
// whatever has the focus, and leaves out the word "notification" for one that lies in a status
// bar; Qt's name and description changes it refuses. So the notice is an invisible status
// bar, one pixel under the board, holding a notification that takes the words as its name and
// appears anew for each of them.

#include <QString>
#include <QWidget>

namespace chess::qt {

class SpokenNotice : public QWidget {
    Q_OBJECT

  public:
    // Created under every other child of `parent`.
    explicit SpokenNotice(QWidget* parent);

    // Has `words` read out. Nothing is said for empty words.
    void Say(const QString& words);

    // What was said last ("" before the first words).
    const QString& Said() const { return said_; }

  private:
    QWidget* words_;
    QString said_;
};

} // namespace chess::qt
