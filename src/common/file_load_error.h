// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error the program reports to the user itself: a file (picture or help text) that
// cannot be loaded. Whatever reads such a file throws it; the window reports it in the
// standard error box at the event boundary, and the running handler ends there.

#include <stdexcept>
#include <string>

namespace common {

// `reason`, where given, says why a file that could be read is refused.
class FileLoadError : public std::runtime_error {
  public:
    explicit FileLoadError(std::string path, std::string reason = {})
        : std::runtime_error("Cannot load file \"" + path + "\"" +
                             (reason.empty() ? "" : ": " + reason)),
          path_(std::move(path)), reason_(std::move(reason)) {}
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

} // namespace common
