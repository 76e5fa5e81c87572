// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtGlobal>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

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
    QImage image = reader.read();
    if (image.isNull()) throw common::FileLoadError(path);
    return QPixmap::fromImage(std::move(image)); // takes over the pixels instead of copying
}

std::optional<PictureFiles::FileStamp> PictureFiles::StampOf(const std::string& path) {
    FileStamp stamp;
#ifdef Q_OS_UNIX
    // One stat: the device and file number say which file the path reaches from here, so a
    // change of the current directory or a file put in the place of another counts as a change.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    stamp.Device = static_cast<std::uint64_t>(status.st_dev);
    stamp.File = static_cast<std::uint64_t>(status.st_ino);
    stamp.Size = static_cast<std::uintmax_t>(status.st_size);
#ifdef Q_OS_DARWIN
    const timespec modified = status.st_mtimespec;
#else
    const timespec modified = status.st_mtim;
#endif
    stamp.Modified = static_cast<std::int64_t>(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec;
#elif defined(Q_OS_WIN)
    // One look through the file itself: the volume's serial number and the file's index say
    // which file the path reaches from here, as the device and file number do elsewhere.
    const std::wstring name = QString::fromStdString(path).toStdWString();
    const HANDLE file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION status{};
    const bool known = GetFileInformationByHandle(file, &status);
    CloseHandle(file);
    if (!known) return std::nullopt;
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    stamp.Device = status.dwVolumeSerialNumber;
    stamp.File = join(status.nFileIndexHigh, status.nFileIndexLow);
    stamp.Size = join(status.nFileSizeHigh, status.nFileSizeLow);
    // In 100-nanosecond steps.
    stamp.Modified = static_cast<std::int64_t>(
        join(status.ftLastWriteTime.dwHighDateTime, status.ftLastWriteTime.dwLowDateTime));
#else
    // Systems without file numbers: the file's absolute place stands for which file it is.
    std::error_code error;
    stamp.Where = std::filesystem::absolute(path, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(stamp.Where, error);
    if (error) return std::nullopt;
    stamp.Modified = modified.time_since_epoch().count();
    stamp.Size = std::filesystem::file_size(stamp.Where, error);
    if (error) return std::nullopt;
#endif
    return stamp;
}

// A kept picture is used again only while its file has the same stamp; otherwise the file is
// read anew. A stamp compared in this action is not asked for again.
QPixmap PictureFiles::Load(const std::string& path) {
    const auto found = decoded_.find(path);
    if (found != decoded_.end() && found->second.CheckedIn == action_) return found->second.Picture;

    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) throw common::FileLoadError(path);
    if (found != decoded_.end() && found->second.Stamp == *stamp) {
        found->second.CheckedIn = action_;
        return found->second.Picture;
    }
    QPixmap picture = ReadJpeg(path);
    decoded_.insert_or_assign(path, Entry{*stamp, picture, action_});
    return picture;
}

} // namespace chess::qt
