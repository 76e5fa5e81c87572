// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a program text for translation. The core composes English only; lupdate finds every
// text marked here, and the window translates it when it shows it. Every text of the program
// shares the one context "Quorvane".

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
