// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two font families, named in this one place. The component sizes were made
// for the widths of Arial and Courier New: on Windows the program takes the platform's Arial
// and Consolas, elsewhere Liberation Sans and Liberation Mono (Debian fonts-liberation2),
// which have Arial's and Courier New's widths. Naming them keeps the windows looking the same
// whichever other fonts the desktop has.

#include <QFont>
#include <QString>
#include <QStringList>

namespace common::qt {

// "Liberation Sans" ("Arial" on Windows): every text of the windows.
QString UiFontFamily();
// "Liberation Mono" ("Consolas" on Windows): the help text.
QString HelpFontFamily();

// The families that the windows' texts ask for, in order: the window family, the family of the
// script of the language in use where the window family lacks it (Chinese, Japanese, Arabic on
// Linux, Hindi), and on Windows last the system's own window family, or where that is missing
// too the installed sans-serif family nearest the window family's room, for a machine that
// lacks the others.
QStringList UiFontFamilies();
// The families of the help text: the help family, and the script's family where it lacks the
// script; for Chinese and Japanese the script's fixed-pitch family alone. On Windows the list
// ends as the windows' does.
QStringList HelpFontFamilies();
// The window font at `pixels` height; where the window family is missing, the family standing
// in for it at the largest size at which it takes no more room than the window family would
// (text_room.h), so that the texts still fit their boxes.
QFont UiFont(int pixels);
// The fixed-pitch help font at `pixels` height: where the help family is missing, a stand-in
// whose columns line up (equally wide letters, spaces and digits).
QFont HelpFont(int pixels);

// Keeps the process to the program's families, and those of the language in use, where all
// are installed (font_set.h), and gives the application the window families at the size it
// has, so that the menus and the message boxes, which are windows of their own, use them as
// well. Call it once the language is chosen, before any text is measured.
void UseProgramFonts();

} // namespace common::qt
