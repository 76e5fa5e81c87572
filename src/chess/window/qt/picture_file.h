// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the JPEG pictures of the fields and pieces. The 26 pictures are read over and over
// (every mode command loads 80 to 112 of them), so each is decoded once and kept as long as
// its file stays the same; a file that has gone or changed is read again. Within one action
// (a command, a click, the start) each file is looked at once: the action shows every picture
// as its file was when the action first needed it.

#include <QPixmap>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace chess::qt {

class PictureFiles {
  public:
    // The JPEG picture at `path`, relative to the current directory. Throws
    // common::FileLoadError naming the path when the file is missing, unreadable, not a JPEG
    // picture or cut off inside its picture data.
    QPixmap Load(const std::string& path);
    // Begins a new action: each file is looked at again when it is next loaded.
    void StartAction() { ++action_; }

  private:
    // What tells one state of a file from another: which file it is (device and file number
    // where the system has them, otherwise its absolute place), its size and the time of its
    // last change.
    struct FileStamp {
        std::uint64_t Device = 0, File = 0;
        std::filesystem::path Where;
        std::uintmax_t Size = 0;
        std::int64_t Modified = 0; // nanoseconds, or the system's own unit (Windows: 100 ns)

        bool operator==(const FileStamp&) const = default;
    };
    // The stamp of the file at `path`, relative to the current directory, from one question to
    // the file system where the system allows it; nothing when the file cannot be asked about.
    static std::optional<FileStamp> StampOf(const std::string& path);

    struct Entry {
        FileStamp Stamp;
        QPixmap Picture;
        std::uint64_t CheckedIn = 0; // the action in which the stamp was last compared
    };
    std::unordered_map<std::string, Entry> decoded_;
    std::uint64_t action_ = 1;
};

// Reads and decodes the JPEG picture at `path`, as PictureFiles::Load does, without keeping it.
QPixmap ReadJpeg(const std::string& path);

} // namespace chess::qt
