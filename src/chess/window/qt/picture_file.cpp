#include "chess/window/qt/picture_file.h"

#include <QImageReader>

#include "chess/window/chess_view.h"

namespace chess::qt {

QPixmap LoadJpeg(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "jpeg") throw FileLoadError(path);
    const QImage image = reader.read();
    if (image.isNull()) throw FileLoadError(path);
    return QPixmap::fromImage(image);
}

} // namespace chess::qt
