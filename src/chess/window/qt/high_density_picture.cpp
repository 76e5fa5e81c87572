#include "chess/window/qt/high_density_picture.h"

#include <QPainter>

namespace chess::qt {

HighDensityPicture::HighDensityPicture(QWidget* parent) : QLabel(parent) {}

void HighDensityPicture::SetPictureFiles(const QString& normal, const QString& doubleDensity) {
    normalFile_ = normal;
    doubleDensityFile_ = doubleDensity;
    normal_ = doubleDensity_ = QPixmap();
    update();
}

// The screen's density is asked at every paint, so the picture follows the window from one
// screen to another. At ratios between 1 and 2 the double-density form is reduced smoothly.
void HighDensityPicture::paintEvent(QPaintEvent*) {
    const bool dense = devicePixelRatioF() > 1 && !doubleDensityFile_.isEmpty();
    QPixmap& pixmap = dense ? doubleDensity_ : normal_;
    if (pixmap.isNull()) pixmap.load(dense ? doubleDensityFile_ : normalFile_);
    if (pixmap.isNull()) return;
    QPainter painter(this);
    if (dense) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), pixmap);
}

} // namespace chess::qt
