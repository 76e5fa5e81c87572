// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the program sees. Where both of its families are installed it keeps to them, so
// every character of its texts must be in them: nothing else could stand in for a missing one.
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

// The help texts of every language, each file by its name ("help.txt", "de/help.txt").
QMap<QString, QString> HelpFiles() {
    QMap<QString, QString> texts;
    const QDir run(QStringLiteral(QUORVANE_RUN_DIR));
    QStringList files = run.entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& language : run.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : QDir(run.filePath(language)).entryList({"*.txt"}, QDir::Files))
            files << language + QLatin1Char('/') + file;
    EXPECT_GE(files.size(), 3) << QUORVANE_RUN_DIR;
    for (const QString& name : files) {
        QFile file(run.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        texts.insert(name, QString::fromUtf8(file.readAll()));
    }
    return texts;
}

QString HelpTexts() {
    QString texts;
    for (const QString& text : HelpFiles())
        texts += text;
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
        // The English catalogue holds only the plural forms of the counted sentences.
        const bool pluralsOnly = file == QLatin1String("quorvane_en.ts");
        EXPECT_GT(texts.size(), pluralsOnly ? 10 : 1000) << file.toStdString();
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
}

// The help text as a reader sees it in the help window: narrow and wide letters, spaces and
// digits equally wide, and so every line of every help text, in every language, as wide as its
// characters counted (within half a pixel: advances may be fractional), so that its columns line
// up. Qt's fixedPitch() is not asked: it is a flag that some monospaced fonts lack.
TEST(HelpText, ColumnsLineUp) {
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
            const qreal drawn = metrics.horizontalAdvance(line);
            if (qAbs(drawn - width * line.size()) < 0.5 || ++wrong > 3) continue;
            ADD_FAILURE() << file.key().toStdString() << ": \"" << line.toStdString() << "\" is "
                          << drawn << " px wide, not " << width * line.size() << ", " << drawnIn;
        }
    }
}

} // namespace
