// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the window tests answer modal windows: the moment one opens, a message box is
// recorded and closed with OK, the position chooser is handed to a function that closes it
// (by default its Select button), and any other modal window is counted and closed.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace position {
class TfPosition;
}

namespace qt_testing {

struct SeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
};

// Records a message box and closes it with its OK button (or rejects it when it has none).
SeenBox AnswerMessageBox(QMessageBox* box);

// Lets the event loop run until every box the program opened has been answered and whatever
// waited for them is done (common/qt/box_queue.h): what a user's action does ends with its
// last box. Fails the test when a box is still open after ten seconds.
void SettleBoxes();

class BoxAnswerer : public QObject {
  public:
    // `chooser` must close the chooser it is given; without one the chooser is closed with
    // its Select button.
    explicit BoxAnswerer(std::function<void(position::TfPosition&)> chooser = {});
    ~BoxAnswerer() override;

    // Every message box seen, in order.
    std::vector<SeenBox> Boxes;
    // Modal windows that were neither a message box nor the chooser; each was closed.
    int Unexpected = 0;
    // Looks at each modal window while it is open, before it is answered.
    std::function<void(QWidget* window)> BeforeAnswer;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Answer(QWidget* window);
    std::function<void(position::TfPosition&)> chooser_;
};

} // namespace qt_testing
