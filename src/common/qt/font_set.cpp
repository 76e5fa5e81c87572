// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/font_set.h"

#ifdef QUORVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <string>
#endif

namespace common::qt {

#ifdef QUORVANE_FONTCONFIG

namespace {

// `text` as the content of an XML element.
std::string XmlText(const QString& text) {
    return text.toHtmlEscaped().toStdString();
}

// fontconfig rules that keep the fonts of `families` and reject every other font when the
// font set is built.
std::string OnlyTheseFamilies(const QStringList& families) {
    std::string rules = "<?xml version=\"1.0\"?>\n"
                        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        "<fontconfig><selectfont><acceptfont>";
    for (const QString& family : families)
        rules += "<pattern><patelt name=\"family\"><string>" + XmlText(family) +
                 "</string></patelt></pattern>";
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return rules;
}

// Whether `config`'s font set holds a font of `family`.
bool HasFamily(FcConfig* config, const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, properties);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

// Whether `config` names a folder for its font caches. Without one, fontconfig's own start adds
// its default folders (and warns); the program then leaves the start to it.
bool NamesCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (!folders) return false;
    const bool named = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return named;
}

} // namespace

// The system's configuration as fontconfig's own start loads it (FONTCONFIG_FILE and the user's
// own files included), with the rules that keep only `families` added before the fonts are
// read. fontconfig's own start (FcInitLoadConfig) also parses every optional rule file it ships
// (/usr/share/fontconfig/conf.avail), only to keep their descriptions for its tool fc-conflist:
// on a small font set most of the start's work, which the program leaves out.
bool KeepToFontFamilies(const QStringList& families) {
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const std::string rules = OnlyTheseFamilies(families);
    bool narrowed = FcConfigParseAndLoad(config, nullptr, FcTrue) && NamesCacheFolder(config) &&
                    FcConfigParseAndLoadFromMemory(
                        config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) &&
                    FcConfigBuildFonts(config);
    for (const QString& family : families)
        narrowed = narrowed && HasFamily(config, family);
    if (narrowed) narrowed = FcConfigSetCurrent(config); // takes its own reference
    FcConfigDestroy(config);
    return narrowed;
}

#else

bool KeepToFontFamilies(const QStringList&) {
    return false;
}

#endif

} // namespace common::qt
