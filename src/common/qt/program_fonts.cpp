// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/program_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "common/qt/font_set.h"
#include "common/qt/program_language.h"
#include "common/qt/text_room.h"
#ifdef Q_OS_WIN
#include "common/qt/sans_serif_families.h"
#endif

namespace common::qt {

QString UiFontFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("Arial");
#else
    return QStringLiteral("Liberation Sans");
#endif
}

QString HelpFontFamily() {
#ifdef Q_OS_WIN
    return QStringLiteral("Consolas");
#else
    return QStringLiteral("Liberation Mono");
#endif
}

namespace {

// The families that draw a script the program's own two fonts lack, by the languages that
// write in it. The boxes of the windows hold one line of Liberation Sans at 17 pixels (20
// pixels high), so these are families whose lines are no taller.
//
// On Linux, from Debian's packages: WenQuanYi Micro Hei (fonts-wqy-microhei), IPA P Gothic
// (fonts-ipafont-gothic), DejaVu Sans (fonts-dejavu-core), FreeSans (fonts-freefont-ttf); the
// help texts of Chinese and Japanese take Noto Sans Mono CJK SC (fonts-noto-cjk) and IPA Gothic.
//
// On Windows, the system's own, which every Windows 10 and 11 has whatever its language:
// Microsoft YaHei UI and Yu Gothic UI, the variants of Microsoft YaHei and Yu Gothic made for
// the fixed boxes of windows, with lines less tall than the text variants' (Windows' own
// windows draw Chinese and Japanese in them); Nirmala UI for Devanagari. Arabic needs none:
// Arial draws it itself, and the system's window family that ends every list on Windows
// (Segoe UI) draws the Arabic words of the help text, which Consolas lacks. The Chinese and
// Japanese help texts take NSimSun and MS Gothic, Windows' fixed-pitch families of those
// scripts. Their metrics are not measured here: the Windows check runs under Wine, where
// Debian's families above stand in for them under their Windows names.
//
// Where a script has no fixed-pitch font (Arabic, Devanagari) its help texts line nothing up in
// columns; the Chinese and Japanese help texts line up in a fixed-pitch family whose Latin
// letters are half as wide as its ideographs, so that family draws the whole help text.
struct ScriptFonts {
    const char* Language;
    const char* Ui;   // the windows' texts, after the program's own family
    const char* Help; // the help text
    bool HelpAlone;   // the help family draws every letter of the help text
};

#ifdef Q_OS_WIN
constexpr ScriptFonts Scripts[] = {
    {"zh_CN", "Microsoft YaHei UI", "NSimSun", true},
    {"ja", "Yu Gothic UI", "MS Gothic", true},
    {"hi", "Nirmala UI", "Nirmala UI", false},
};
#else
constexpr ScriptFonts Scripts[] = {
    {"zh_CN", "WenQuanYi Micro Hei", "Noto Sans Mono CJK SC", true},
    {"ja", "IPAPGothic", "IPAGothic", true},
    {"ar", "DejaVu Sans", "DejaVu Sans", false},
    {"hi", "FreeSans", "FreeSans", false},
};
#endif

// The script fonts of the language in use, or none.
const ScriptFonts* ScriptOfLanguage() {
    const QString language = CurrentLanguage();
    for (const ScriptFonts& script : Scripts)
        if (language == QLatin1String(script.Language)) return &script;
    return nullptr;
}

// Whether `family` is installed: a font asked for by its name comes out in it.
bool IsInstalled(const QString& family) {
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
}

#ifdef Q_OS_WIN
// The family that ends every list on Windows, for whatever the named families lack: the
// system's own window family (Segoe UI on Windows 10 and 11, Tahoma under Wine) where it is
// installed; else, as in a Wine prefix without Windows' fonts, the installed sans-serif family
// that fills the window family's room most nearly. Without it Qt would take the first family
// it knows, whatever its kind: often a serif.
QString LastFamily() {
    static const QString last = [] {
        const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (!system.isEmpty() && IsInstalled(system)) return system;
        QString nearest;
        double fill = 0;
        for (const QString& family : InstalledSansSerifFamilies()) {
            const double its = RoomFill(QFont(family));
            if (its > fill) {
                nearest = family;
                fill = its;
            }
        }
        return nearest;
    }();
    return last;
}
#endif

// `families` with the family that ends every list on Windows.
QStringList EndedForWindows(QStringList families) {
#ifdef Q_OS_WIN
    const QString last = LastFamily();
    if (!last.isEmpty() && !families.contains(last)) families << last;
#endif
    return families;
}

} // namespace

// The program's family, then the script's family of the language in use; on Windows, for a
// machine that lacks either, the system's own window family or a sans-serif stand-in.
// Elsewhere fontconfig gives the stand-in.
QStringList UiFontFamilies() {
    QStringList families{UiFontFamily()};
    if (const ScriptFonts* script = ScriptOfLanguage()) families << QLatin1String(script->Ui);
    return EndedForWindows(families);
}

QStringList HelpFontFamilies() {
    const ScriptFonts* script = ScriptOfLanguage();
    if (script && script->HelpAlone) return EndedForWindows({QLatin1String(script->Help)});
    QStringList families{HelpFontFamily()};
    if (script) families << QLatin1String(script->Help);
    return EndedForWindows(families);
}

// Where the window family is missing, whichever family stands in for it is drawn no larger
// than its texts fit the boxes made for the window family.
QFont UiFont(int pixels) {
    QFont font;
    font.setFamilies(UiFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    if (!IsInstalled(UiFontFamily())) font.setPixelSize(PixelsInRoom(font, pixels));
    return font;
}

namespace {

// Whether the columns of a text in `font` line up as a reader sees them: narrow and wide
// letters, the space and the digits equally wide. Qt's fixedPitch() cannot tell: it is a flag
// that some monospaced fonts lack (Noto Sans Mono).
bool LinesUp(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('m'));
    for (const QChar c : QStringLiteral("iW 0123456789"))
        if (!qFuzzyCompare(metrics.horizontalAdvance(c), width)) return false;
    return true;
}

} // namespace

// Where the help family is missing, the stand-in that fontconfig gives for it (its rules name
// one of the same widths, or the desktop's monospace family) is taken when its columns line up.
// Without such rules it gives the closest font of any kind, often a proportional one, whatever
// the style hint and the pitch asked for; then the first family that lines up is taken: the
// system's fixed font, then the families marked fixed-pitch.
QFont HelpFont(int pixels) {
    QFont font;
    font.setFamilies(HelpFontFamilies());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // A CJK family's Latin letters are half as wide as its ideographs only at an even size:
    // at 17 pixels they round to 9 and the ideographs to 17, and the columns would drift.
    const ScriptFonts* script = ScriptOfLanguage();
    font.setPixelSize(script && script->HelpAlone ? pixels + pixels % 2 : pixels);
    // No ligatures: a stand-in such as Nimbus Mono PS draws "fi" and "ff" as one glyph of one
    // column, which would move the rest of the line a column to the left.
    font.setStyleStrategy(QFont::PreferNoShaping);
    if (LinesUp(font)) return font;
    QStringList standIns{QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family)) standIns << family;
    const QStringList fallbacks = font.families().mid(1);
    for (const QString& family : standIns) {
        QFont standIn = font;
        standIn.setFamilies(QStringList{family} + fallbacks);
        if (LinesUp(standIn)) return standIn;
    }
    return font;
}

void UseProgramFonts() {
    const QStringList ui = UiFontFamilies();
    QStringList families = ui + HelpFontFamilies();
    families.removeDuplicates();
    KeepToFontFamilies(families);
    QFont font = QApplication::font();
    font.setFamilies(ui);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace common::qt
