// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/high_density_picture.h"

#include <QPainter>

#include "chess/window/qt/raw_picture.h"

namespace chess::qt {

namespace {

// The picture in `file`: a raw resource is taken as it lies in the program, anything else is
// decoded.
QImage ReadPicture(const QString& file) {
    return file.endsWith(QLatin1String(".raw")) ? RawResourcePicture(file) : QImage(file);
}

} // namespace

HighDensityPicture::HighDensityPicture(QWidget* parent) : QLabel(parent) {}

void HighDensityPicture::SetPictureFiles(const QString& normal, const QString& doubleDensity) {
    normalFile_ = normal;
    doubleDensityFile_ = doubleDensity;
    normal_ = doubleDensity_ = QImage();
    update();
}

// The screen's density is asked at every paint, so the picture follows the window from one
// screen to another. At ratios between 1 and 2 the double-density form is reduced smoothly.
void HighDensityPicture::paintEvent(QPaintEvent*) {
    const bool dense = devicePixelRatioF() > 1 && !doubleDensityFile_.isEmpty();
    QImage& picture = dense ? doubleDensity_ : normal_;
    if (picture.isNull()) picture = ReadPicture(dense ? doubleDensityFile_ : normalFile_);
    if (picture.isNull()) return;
    QPainter painter(this);
    if (dense) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(contentsRect(), picture);
}

} // namespace chess::qt
