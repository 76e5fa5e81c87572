#pragma once
// Reading the JPEG pictures of the fields and pieces.

#include <QPixmap>
#include <string>

namespace chess::qt {

// The JPEG picture at `path`, relative to the current directory. Throws chess::FileLoadError
// naming the path when the file is missing, unreadable or not a JPEG picture.
QPixmap LoadJpeg(const std::string& path);

} // namespace chess::qt
