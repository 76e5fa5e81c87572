// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon: a white knight on four wooden squares in a dark wooden frame.

#include <QImage>

namespace pictures {

QImage ProgramIcon(int size);

} // namespace pictures
