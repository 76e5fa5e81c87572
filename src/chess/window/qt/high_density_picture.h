#pragma once
// A picture that also comes at double density, such as the board with its digits and letters.
// On a screen whose device pixel ratio is above 1 the double-density form is shown, so lines
// and letters stay sharp there instead of being enlarged; elsewhere the picture shows as a
// plain label shows it.

#include <QLabel>
#include <QPixmap>

namespace chess::qt {

class HighDensityPicture : public QLabel {
    Q_OBJECT

  public:
    explicit HighDensityPicture(QWidget* parent);

    // The picture with twice the pixels in each direction.
    void SetDoubleDensityPixmap(const QPixmap& pixmap);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap doubleDensity_;
};

} // namespace chess::qt
