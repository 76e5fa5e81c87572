// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the JPEG pictures of the fields and pieces. The 26 pictures are read over and over
// (every mode command loads 80 to 112 of them), so each is decoded once and kept as long as
// its file stays the same; a file that has gone or changed is read again.

#include <QPixmap>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace chess::qt {

class PictureFiles {
  public:
    // The JPEG picture at `path`, relative to the current directory. Throws
    // common::FileLoadError naming the path when the file is missing, unreadable, not a JPEG
    // picture or cut off inside its picture data.
    QPixmap Load(const std::string& path);

  private:
    struct Entry {
        std::filesystem::path Where; // the file as found, absolute
        std::filesystem::file_time_type Modified;
        std::uintmax_t Size = 0;
        QPixmap Picture;
    };
    std::unordered_map<std::string, Entry> decoded_;
};

// Reads and decodes the JPEG picture at `path`, as PictureFiles::Load does, without keeping it.
QPixmap ReadJpeg(const std::string& path);

} // namespace chess::qt
