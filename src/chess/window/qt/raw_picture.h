// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture kept in raw form, so that showing it costs no decoding: a 16-byte head (the
// letters "QRAW", then width, height and bytes per line as 32-bit numbers in this machine's
// order) followed by the lines of 32-bit pixels (QImage::Format_RGB32). The build turns the
// board picture into this form and compiles it into the program.

#include <QByteArray>
#include <QImage>

namespace chess::qt {

// The raw form of `picture`.
QByteArray RawPictureBytes(const QImage& picture);

// The picture held in raw form at `data`, which must outlive the result. Where `data` lies
// on a 4-byte boundary the picture is shown from it in place; otherwise it is copied. A null
// picture when the data is not a whole raw picture.
QImage RawPicture(const uchar* data, qsizetype size);

} // namespace chess::qt
