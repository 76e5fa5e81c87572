// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <system_error>

#include "common/file_load_error.h"

namespace chess::qt {

namespace {

// Whether the picture data of a JPEG file is whole: its last scan is followed by the
// end-of-image marker. The decoder would make up the rest of a file cut off inside its picture
// data and show it grey without a word.
bool EndsItsLastScan(const QByteArray& bytes) {
    const qsizetype scan = bytes.lastIndexOf("\xFF\xDA");
    return scan >= 0 && bytes.indexOf("\xFF\xD9", scan) >= 0;
}

} // namespace

QPixmap ReadJpeg(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw common::FileLoadError(path);
    QBuffer bytes;
    bytes.setData(file.readAll());
    if (file.error() != QFileDevice::NoError || !EndsItsLastScan(bytes.data()))
        throw common::FileLoadError(path);
    bytes.open(QIODevice::ReadOnly);
    QImageReader reader(&bytes);
    if (reader.format() != "jpeg") throw common::FileLoadError(path);
    const QImage image = reader.read();
    if (image.isNull()) throw common::FileLoadError(path);
    return QPixmap::fromImage(image);
}

// A kept picture is used again only while the same file (same absolute place, so a change of
// the current directory counts) has the same time and size; otherwise the file is read anew.
QPixmap PictureFiles::Load(const std::string& path) {
    std::error_code error;
    const std::filesystem::path where = std::filesystem::absolute(path, error);
    const auto modified = std::filesystem::last_write_time(where, error);
    if (error) throw common::FileLoadError(path);
    const auto size = std::filesystem::file_size(where, error);
    if (error) throw common::FileLoadError(path);

    auto found = decoded_.find(path);
    if (found != decoded_.end() && found->second.Where == where &&
        found->second.Modified == modified && found->second.Size == size)
        return found->second.Picture;
    decoded_.erase(path);
    QPixmap picture = ReadJpeg(path);
    decoded_.emplace(path, Entry{where, modified, size, picture});
    return picture;
}

} // namespace chess::qt
