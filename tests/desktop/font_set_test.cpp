// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the program sees. Where both of its families are installed it keeps to them, so
// every character of its texts must be in them: nothing else could stand in for a missing one.
// Where one is missing, every font stays and fontconfig finds a stand-in. ctest runs the first
// two tests with the system's fonts and the third with a font set that lacks the help family.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>

#include "common/qt/program_fonts.h"

namespace {

// The families a font set holds besides the generic ones that Qt always lists.
QSet<QString> FontFamilies() {
    QSet<QString> families;
    for (const QString& family : QFontDatabase::families())
        if (family != QLatin1String("Serif") && family != QLatin1String("Sans Serif") &&
            family != QLatin1String("Monospace"))
            families.insert(family);
    return families;
}

// Every text of a translation catalogue, the English source and its translation.
QString CatalogueTexts(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation")))
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// The help texts of every language.
QString HelpTexts() {
    QString texts;
    const QDir run(QStringLiteral(QUORVANE_RUN_DIR));
    QStringList files = run.entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& language : run.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : QDir(run.filePath(language)).entryList({"*.txt"}, QDir::Files))
            files << language + QLatin1Char('/') + file;
    EXPECT_GE(files.size(), 3) << QUORVANE_RUN_DIR;
    for (const QString& name : files) {
        QFile file(run.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        texts += QString::fromUtf8(file.readAll());
    }
    return texts;
}

// The characters of `texts` that `font` cannot draw (line breaks and tabs aside), in UTF-8.
std::string Missing(const QFont& font, const QString& texts) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t c : texts.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (c >= 0x20 && !raw.supportsCharacter(c) && !missing.contains(character))
            missing += character;
    }
    return missing.toStdString();
}

TEST(FontSet, KeepsToTheProgramsFamiliesWhereBothAreInstalled) {
    EXPECT_EQ(FontFamilies(),
              (QSet<QString>{common::qt::UiFontFamily(), common::qt::HelpFontFamily()}));
    EXPECT_EQ(QFontInfo(common::qt::UiFont(17)).family(), common::qt::UiFontFamily());
    EXPECT_EQ(QFontInfo(common::qt::HelpFont(17)).family(), common::qt::HelpFontFamily());
}

// Window texts (menus, captions, boxes, help titles) in the window font; help texts in the
// help font, every language.
TEST(FontSet, HoldsEveryCharacterOfTheProgramsTexts) {
    const QDir catalogues(QStringLiteral(QUORVANE_TRANSLATIONS_DIR));
    const QStringList files = catalogues.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << QUORVANE_TRANSLATIONS_DIR;
    for (const QString& file : files) {
        const QString texts = CatalogueTexts(catalogues.filePath(file));
        EXPECT_GT(texts.size(), 1000) << file.toStdString();
        for (const bool bold : {false, true}) {
            QFont font = common::qt::UiFont(17);
            font.setBold(bold);
            EXPECT_EQ(Missing(font, texts), "") << file.toStdString();
        }
    }
    EXPECT_EQ(Missing(common::qt::HelpFont(17), HelpTexts()), "");
}

TEST(FontSet, KeepsEveryFontWhenAFamilyIsMissing) {
    const QSet<QString> families = FontFamilies();
    EXPECT_FALSE(families.contains(common::qt::HelpFontFamily())) << "the font set lacks it";
    EXPECT_TRUE(families.contains(common::qt::UiFontFamily()));
    EXPECT_GT(families.size(), 2);
    // A monospaced stand-in, measured: fixedPitch() is a flag some monospaced fonts lack.
    const QFont font = common::qt::HelpFont(17);
    const QFontMetricsF metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'))
        << QFontInfo(font).family().toStdString() << " stands in";
}

} // namespace
