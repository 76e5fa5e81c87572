// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room that the windows' texts were made for, and how large a family that stands in for
// the window family is drawn to keep to it. The boxes were sized for Arial (Liberation Sans,
// which has its widths and line height): another family, often wider or with taller lines,
// would wrap a one-line instruction or push a box's last line out of sight.

#include <QFont>

namespace common::qt {

// How nearly `font`'s family fills the window family's room: the factor by which it would
// have to shrink to be no wider (judged by a sample sentence) and its lines no taller than
// Arial's at the same size, or where it is smaller than that, the inverse of the factor by
// which it would have to grow. 1 for a family of Arial's widths and line height.
double RoomFill(const QFont& font);

// The largest size up to `pixels` at which `font`'s family takes no more room than Arial at
// `pixels`: the sample sentence no wider, a line no taller than Arial's in whole pixels.
int PixelsInRoom(const QFont& font, int pixels);

} // namespace common::qt
