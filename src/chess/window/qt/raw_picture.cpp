// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/window/qt/raw_picture.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace chess::qt {

namespace {

// Four magic bytes, then width, height, bytes per line and format as 32-bit integers in the
// machine's byte order, ahead of the pixels.
struct Head {
    char Magic[4];
    std::int32_t Width, Height, BytesPerLine, Format;
};
static_assert(sizeof(Head) == RawPictureHeadSize);

constexpr char Magic[4] = {'Q', 'R', 'A', 'W'};

// The two pixel formats a raw picture may hold, both four bytes per pixel.
bool IsRawFormat(std::int32_t format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// Keeps alpha only when the picture has it, and writes every line with its padding after the head.
QByteArray RawPictureBytes(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    Head head{};
    std::memcpy(head.Magic, Magic, sizeof Magic);
    head.Width = pixels.width();
    head.Height = pixels.height();
    head.BytesPerLine = static_cast<std::int32_t>(pixels.bytesPerLine());
    head.Format = pixels.format();
    QByteArray bytes(reinterpret_cast<const char*>(&head), sizeof head);
    bytes.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    return bytes;
}

QImage RawPicture(const uchar* data, qsizetype size) {
    Head head{};
    // The head is copied out with memcpy, so its integers are never read from unaligned memory.
    if (!data || size < static_cast<qsizetype>(sizeof head)) return {};
    std::memcpy(&head, data, sizeof head);
    // A 60-pixel-wide picture needs at least 240 bytes per line, and 60 lines of 240 need 14400
    // bytes after the head.
    if (std::memcmp(head.Magic, Magic, sizeof Magic) != 0 || !IsRawFormat(head.Format) ||
        head.Width <= 0 || head.Height <= 0 || head.BytesPerLine < head.Width * 4 ||
        head.BytesPerLine % 4 != 0 ||
        size - static_cast<qsizetype>(sizeof head) <
            static_cast<qsizetype>(head.BytesPerLine) * head.Height)
        return {};
    const auto format = static_cast<QImage::Format>(head.Format);
    const uchar* pixels = data + sizeof head;
    // Aligned data is wrapped without copying, so `data` must outlive the returned image.
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0)
        return QImage(pixels, head.Width, head.Height, head.BytesPerLine, format);
    // QImage reads whole 32-bit pixels, which must be aligned: copy line by line.
    QImage copy(head.Width, head.Height, format);
    // Only Width × 4 bytes of each line are copied, which drops the source's padding.
    for (int y = 0; y < head.Height; ++y)
        std::memcpy(copy.scanLine(y), pixels + static_cast<qsizetype>(y) * head.BytesPerLine,
                    static_cast<size_t>(head.Width) * 4);
    return copy;
}

QImage RawResourcePicture(const QString& path) {
    const QResource resource(path);
    // Compressed resource data is not raw pixels, so it gives a null image, as an invalid resource
    // does.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return RawPicture(resource.data(), resource.size());
}

} // namespace chess::qt
