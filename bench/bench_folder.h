// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run folder for the window benchmarks: res/ with the 26 field and piece pictures (60 x 60
// JPEGs with some texture, so that decoding costs what a real picture costs) and the three
// help texts. The caller owns the folder.

#include <QString>

namespace bench_support {

// Writes the pictures and help texts into `folder`, which must exist.
void WriteRunFolder(const QString& folder);

} // namespace bench_support
