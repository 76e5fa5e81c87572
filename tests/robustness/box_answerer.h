#pragma once
// Answers modal windows the moment they open, without waiting on a timer: a message box is
// recorded and closed with OK, the position chooser is handed to a function that closes it.

#include <QObject>
#include <functional>
#include <vector>

#include "qt_fixture.h"

namespace robustness {

class BoxAnswerer : public QObject {
  public:
    // `chooser` must close the chooser it is given; without one the chooser is closed with
    // its Select button.
    explicit BoxAnswerer(std::function<void(position::TfPosition&)> chooser = {});
    ~BoxAnswerer() override;

    // Every message box seen, in order.
    std::vector<qt_testing::SeenBox> Boxes;
    // Modal windows that were neither a message box nor the chooser; each was rejected.
    int Unexpected = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Answer(QWidget* window);
    std::function<void(position::TfPosition&)> chooser_;
};

} // namespace robustness
