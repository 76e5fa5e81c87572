#include "chess/window/qt/high_density_picture.h"

#include <QPainter>

namespace chess::qt {

HighDensityPicture::HighDensityPicture(QWidget* parent) : QLabel(parent) {}

void HighDensityPicture::SetDoubleDensityPixmap(const QPixmap& pixmap) {
    doubleDensity_ = pixmap;
    update();
}

// The screen's density is asked at every paint, so the picture follows the window from one
// screen to another. At ratios between 1 and 2 the double-density form is reduced smoothly.
void HighDensityPicture::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() <= 1 || doubleDensity_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), doubleDensity_);
}

} // namespace chess::qt
