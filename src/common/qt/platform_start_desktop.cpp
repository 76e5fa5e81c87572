// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/platform_start.h"

#include <QWidget>

namespace common::qt {

// The desktop needs no preparation: the system serves the fonts.
void PreparePlatform() {}

void ShowMainWindow(QWidget& window) {
    window.show();
}

} // namespace common::qt
