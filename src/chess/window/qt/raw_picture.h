// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture kept in raw form, so that showing it costs no decoding: a 20-byte head (the
// letters "QRAW", then width, height, bytes per line and the QImage pixel format as 32-bit
// numbers in this machine's order) followed by the lines of 32-bit pixels, either opaque
// (QImage::Format_RGB32) or with premultiplied alpha (QImage::Format_ARGB32_Premultiplied).
// The build turns the board picture and the program icon into this form and compiles them
// into the program.

#include <QByteArray>
#include <QImage>

namespace chess::qt {

// The size of the head in front of the pixels.
inline constexpr qsizetype RawPictureHeadSize = 20;

// The raw form of `picture`: with alpha where the picture has an alpha channel.
QByteArray RawPictureBytes(const QImage& picture);

// The picture held in raw form at `data`, which must outlive the result. Where `data` lies
// on a 4-byte boundary the picture is shown from it in place; otherwise it is copied. A null
// picture when the data is not a whole raw picture.
QImage RawPicture(const uchar* data, qsizetype size);

// The picture held in raw form in the resource `path` (":/pictures/board.raw"), shown from the
// program's data in place. A null picture when there is no such resource, or when it is
// stored compressed.
QImage RawResourcePicture(const QString& path);

} // namespace chess::qt
