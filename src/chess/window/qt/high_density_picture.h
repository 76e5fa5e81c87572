// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that also comes at double density, such as the board with its digits and letters.
// On a screen whose device pixel ratio is above 1 the double-density form is shown, so lines
// and letters stay sharp there instead of being enlarged; elsewhere the normal form is shown.
// Each form is read when it is first painted, so a screen never pays for the form it does
// not show. A form compiled in raw form (a resource ending in ".raw", see raw_picture.h) is
// shown straight from the program's data, without decoding.

#include <QImage>
#include <QLabel>
#include <QString>

namespace chess::qt {

class HighDensityPicture : public QLabel {
    Q_OBJECT

  public:
    explicit HighDensityPicture(QWidget* parent);

    // The picture file, and the one with twice the pixels in each direction.
    void SetPictureFiles(const QString& normal, const QString& doubleDensity);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString normalFile_, doubleDensityFile_;
    QImage normal_, doubleDensity_;
};

} // namespace chess::qt
