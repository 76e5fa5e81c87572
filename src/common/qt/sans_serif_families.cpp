// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/sans_serif_families.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace common::qt {

namespace {

// Keeps a family GDI lists when it is sans-serif, proportional and drawn from outlines; the
// families named with '@' are the same fonts turned for vertical writing.
int CALLBACK KeepSansSerif(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM found) {
    const bool sansSerif = (font->lfPitchAndFamily & 0xF0) == FF_SWISS;
    const bool proportional = (font->lfPitchAndFamily & 0x03) != FIXED_PITCH;
    const bool outlines = (type & DEVICE_FONTTYPE) == 0 && (type & RASTER_FONTTYPE) == 0;
    const QString family = QString::fromWCharArray(font->lfFaceName);
    if (sansSerif && proportional && outlines && !family.startsWith(QLatin1Char('@')))
        reinterpret_cast<QStringList*>(found)->append(family);
    return 1;
}

} // namespace

QStringList InstalledSansSerifFamilies() {
    QStringList families;
    LOGFONTW wanted{};
    wanted.lfCharSet = ANSI_CHARSET; // the families that hold Latin letters
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, KeepSansSerif, reinterpret_cast<LPARAM>(&families), 0);
    ReleaseDC(nullptr, screen);
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

} // namespace common::qt
