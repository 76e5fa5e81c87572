// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon: a white knight on four wooden squares in a dark wooden frame.

#include <QImage>

#include "pieces.h"

namespace pictures {

QImage ProgramIcon(const PieceArtist& artist, int size);

} // namespace pictures
