// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the program sees. Where its families are installed it keeps to them (its two, and
// those of the script of the language in use), so every character of its texts must be in
// them: nothing else could stand in for a missing one.
// Where one is missing, every font stays and a stand-in is found; the help text's columns line
// up whichever font draws it. ctest runs these tests under the named font sets
// (tests/support/font_sets.cmake), and the first one also under the system's own fonts.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMap>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/qt/program_fonts.h"
#include "support/qt/qt_fixture.h"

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

// The language of the test (QUORVANE_TEST_LANGUAGE: "de", "zh_CN"), empty for English.
QString TestLanguage() {
    return qEnvironmentVariable("QUORVANE_TEST_LANGUAGE");
}

// Every text of the language's catalogue: its translations, or for English every catalogue's
// English sources and its plural forms.
QString CatalogueTexts() {
    const QDir catalogues(QStringLiteral(QUORVANE_TRANSLATIONS_DIR));
    const QString language = TestLanguage();
    QStringList files;
    if (language.isEmpty())
        files = catalogues.entryList({QStringLiteral("*.ts")}, QDir::Files);
    else
        files << QStringLiteral("quorvane_%1.ts").arg(language);
    QString texts;
    for (const QString& name : files) {
        QFile file(catalogues.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        const bool english = language.isEmpty() && name != QLatin1String("quorvane_en.ts");
        const QString wanted = english ? QStringLiteral("source") : QStringLiteral("translation");
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == wanted)
                texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        EXPECT_FALSE(xml.hasError())
            << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    EXPECT_GT(texts.size(), 1000);
    return texts;
}

// The help texts of the language, each file by its name ("help.txt", "de/help.txt").
QMap<QString, QString> HelpFiles() {
    QMap<QString, QString> texts;
    const QString language = TestLanguage();
    const QDir run(QStringLiteral(QUORVANE_RUN_DIR "/") + language);
    for (const QString& name : run.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(run.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        texts.insert(language.isEmpty() ? name : language + QLatin1Char('/') + name,
                     QString::fromUtf8(file.readAll()));
    }
    EXPECT_EQ(texts.size(), 3) << run.path().toStdString();
    return texts;
}

// The characters of `texts` that none of the families of `font` draws (line breaks and tabs
// aside), in UTF-8; and any family of it that is not installed, as the font's stand-in would
// draw in its place.
std::string Missing(const QFont& font, const QString& texts) {
    QList<QRawFont> families;
    QString missing;
    for (const QString& family : font.families()) {
        QFont one = font;
        one.setFamilies({family});
        if (QFontInfo(one).family() != family)
            missing += QStringLiteral("[%1 missing]").arg(family);
        families << QRawFont::fromFont(one);
    }
    for (const char32_t c : texts.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const bool drawn = std::any_of(families.begin(), families.end(), [c](const QRawFont& raw) {
            return raw.supportsCharacter(c);
        });
        if (c >= 0x20 && !drawn && !missing.contains(character)) missing += character;
    }
    return missing.toStdString();
}

} // namespace

TEST(FontSet, KeepsToTheProgramsFamiliesWhereAllAreInstalled) {
    QSet<QString> expected;
    for (const QString& family : common::qt::UiFontFamilies() + common::qt::HelpFontFamilies())
        expected.insert(family);
    EXPECT_EQ(FontFamilies(), expected);
    EXPECT_EQ(QFontInfo(common::qt::UiFont(17)).family(), common::qt::UiFontFamily());
    EXPECT_EQ(QFontInfo(common::qt::HelpFont(17)).family(), common::qt::HelpFontFamilies().first());
}

// Window texts (menus, captions, boxes, help titles) in the window families, regular and bold;
// help texts in the help families: every character is drawn by a family the program chose, and
// none falls to a missing-glyph box.
TEST(FontSet, HoldsEveryCharacterOfTheProgramsTexts) {
    const QString texts = CatalogueTexts();
    for (const bool bold : {false, true}) {
        QFont font = common::qt::UiFont(17);
        font.setBold(bold);
        EXPECT_EQ(Missing(font, texts), "") << (bold ? "bold" : "regular");
    }
    QString help;
    for (const QString& text : HelpFiles())
        help += text;
    EXPECT_EQ(Missing(common::qt::HelpFont(17), help), "");
}

namespace {

TEST(FontSet, KeepsEveryFontWhenAFamilyIsMissing) {
    const QSet<QString> families = FontFamilies();
    EXPECT_FALSE(families.contains(common::qt::HelpFontFamily())) << "the font set lacks it";
    EXPECT_TRUE(families.contains(common::qt::UiFontFamily()));
    EXPECT_GT(families.size(), 2);
}

// The help text as a reader sees it in the help window: narrow and wide letters, spaces and
// digits equally wide, and every other character one or two such columns wide (the ideographs
// and full-width marks of Chinese and Japanese two), so that each line's columns fall where its
// characters, counted, put them and the columns line up. Advances may be fractional: within
// half a pixel. Qt's fixedPitch() is not asked: it is a flag that some monospaced fonts lack.
// Arabic and Hindi have no fixed-pitch font: their help texts write lists, not columns.
TEST(HelpText, ColumnsLineUp) {
    if (TestLanguage() == QLatin1String("ar") || TestLanguage() == QLatin1String("hi"))
        GTEST_SKIP() << "the help texts of this language have no columns";
    qt_testing::RunFolder folder;
    qt_testing::Program program;
    program.Choose("mHelpQuick");
    const QFont font = program.fHelp.findChild<QPlainTextEdit*>("Memo1")->font();
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char(' '));
    const std::string drawnIn =
        QFontInfo(font).family().toStdString() + " in " + qt_testing::FontSetName();
    for (const QChar c : QStringLiteral("imW.0123456789"))
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), width) << c.toLatin1() << ", " << drawnIn;

    const QMap<QString, QString> files = HelpFiles();
    for (auto file = files.begin(); file != files.end(); ++file) {
        int wrong = 0;
        for (const QString& line : file.value().split(QLatin1Char('\n'))) {
            qreal columns = 0;
            bool whole = true;
            for (const char32_t c : line.toUcs4()) {
                const qreal advance = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
                const qreal count = std::round(advance / width);
                whole = whole && (count == 1 || count == 2) && qAbs(advance - count * width) < 0.5;
                columns += count;
            }
            const qreal drawn = metrics.horizontalAdvance(line);
            if ((whole && qAbs(drawn - width * columns) < 0.5) || ++wrong > 3) continue;
            ADD_FAILURE() << file.key().toStdString() << ": \"" << line.toStdString() << "\" is "
                          << drawn << " px wide, not " << columns << " whole columns of " << width
                          << " px, " << drawnIn;
        }
    }
}

} // namespace
