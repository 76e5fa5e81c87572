// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chooser of a sample game position: six radio buttons and "Select". It hands over the
// chosen position cut into piece codes and table entries; until the first Select that is
// Opening I, so that closing it any other way never leaves the board without a position.

#include <QDialog>

#include "chess/model/one_based_array.h"
#include "position/sample_positions.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace position {

class TfPosition : public QDialog {
    Q_OBJECT

  public:
    explicit TfPosition(QWidget* parent = nullptr);

    // The last selected position: PosPieces, PosCheck, PosCheck2 and PosCheckmate.
    const PositionFields& Fields() const { return fields_; }

    // The first checked radio button gives the position; its texts are cut into the fields
    // and the chooser closes.
    void btSelectClick();

  protected:
    // Closing without Select keeps the last selection, and the radio buttons show it again.
    void reject() override;
    // Keeps the chooser on the screen each time it is shown.
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Label1 = nullptr;
    // By position number: rbPosOp1, rbPosOp2, rbPosEnd1, rbPosEnd2, rbPosMid1, rbPosMid2.
    chess::OneBasedArray<QRadioButton*, 6> RadioButtons{};
    QPushButton* btSelect = nullptr;
    int selected_ = OpeningI;
    PositionFields fields_ = SelectPosition(OpeningI);
};

} // namespace position
