// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of every language name what the program shows in that language: a menu item
// they quote is in the language's menus under exactly that name (as the compiled catalogue
// makes them), a "Menu > Item" path leads through the menus, and a translation names every key
// that the English text names, in the words of its own language.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/qt/program_language.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

// The keys as the English help texts name them, in the order of Language::Keys.
const char* const EnglishKeys[] = {"F10", "Tab", "Space", "Return", "arrow keys", "Escape"};
constexpr int KeyCount = 6;

// Whether `text` names the key `name` as a word of its own, in the singular or the plural
// ("Pfeiltaste" and "Pfeiltasten", "an arrow key" and "the arrow keys"), but not inside another
// word ("Tab" is not in "tablero"). The English texts write key names with their capitals; the
// translations are matched whatever the case. Chinese and Japanese write no spaces between
// words: there the name is found wherever it stands.
bool NamesKey(const QString& text, const QString& name, bool english, bool spaced = true) {
    if (!spaced) return text.contains(name, Qt::CaseInsensitive);
    QString singular = name;
    if (singular.size() > 5 && (singular.endsWith('s') || singular.endsWith('n'))) singular.chop(1);
    const QString pattern =
        QStringLiteral("(?<!\\w)%1(s|n|es|en)?(?!\\w)").arg(QRegularExpression::escape(singular));
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    return QRegularExpression(
               pattern, english ? unicode : unicode | QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .hasMatch();
}

TEST(NamesKey, FindsWholeKeyWordsOnly) {
    EXPECT_TRUE(NamesKey("die Pfeiltaste drücken", "Pfeiltasten", false));
    EXPECT_TRUE(NamesKey("les flèches du clavier", "flèches", false));
    EXPECT_TRUE(NamesKey("pulsa Esc", "Esc", false));
    EXPECT_TRUE(NamesKey("an arrow key comes back", "arrow keys", true));
    EXPECT_FALSE(NamesKey("el tablero", "Tab", false));
    EXPECT_FALSE(NamesKey("escribe", "Esc", false));
    EXPECT_FALSE(NamesKey("una introducción", "Intro", false));
    EXPECT_FALSE(NamesKey("return to the board", "Return", true));
    EXPECT_TRUE(NamesKey("按空格键选择", "空格键", false, false));
}

// The menus of the program in one language, read from the menu bar the program builds with
// the language's catalogue; captions without their mnemonic marker.
struct Menus {
    std::map<QString, std::set<QString>> Items; // every menu and submenu with its items
    std::set<QString> Captions;                 // every menu, submenu and item
    std::map<QString, QString> ByObjectName;    // "mChessCastling": "Castling"

    // "Chess" for "&Chess", "国际象棋" for "国际象棋(&C)": without the mnemonic marker, and
    // without the letter in parentheses that languages of other scripts add for it.
    static QString Caption(const QAction* action) {
        static const QRegularExpression letter(QStringLiteral("\\(&\\w\\)$"));
        return QString(action->text()).remove(letter).remove(QLatin1Char('&'));
    }

    void Read(const QMenu* menu) {
        const QString name = Caption(menu->menuAction());
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            Items[name].insert(Caption(action));
            Add(action);
            if (action->menu()) Read(action->menu());
        }
    }

    void Add(const QAction* action) {
        Captions.insert(Caption(action));
        ByObjectName[action->objectName()] = Caption(action);
    }

    explicit Menus(const chess::TfChess& window) {
        for (const QAction* action : window.menuBar()->actions()) {
            Add(action);
            if (action->menu()) Read(action->menu());
        }
    }
};

// How a language quotes, its word for a menu, its words for the keys (in the order of
// EnglishKeys), and whether it writes spaces between words.
struct Language {
    const char* Code; // "" for English
    const char* Open;
    const char* Close;
    const char* MenuWord;
    const char* Keys[KeyCount];
    bool Spaced = true;
};

const Language Languages[] = {
    {"", "\"", "\"", "menu", {"F10", "Tab", "Space", "Return", "arrow keys", "Escape"}},
    {"de", "„", "“", "Menü", {"F10", "Tab", "Leertaste", "Eingabetaste", "Pfeiltasten", "Esc"}},
    {"fr", "«", "»", "menu", {"F10", "Tab", "Espace", "Entrée", "flèches", "Échap"}},
    {"es", "«", "»", "menú", {"F10", "Tab", "barra espaciadora", "Intro", "flechas", "Esc"}},
    {"zh_CN", "“", "”", "菜单", {"F10", "Tab", "空格键", "回车键", "方向键", "Esc"}, false},
    {"ar", "«", "»", "قائمة", {"F10", "Tab", "مفتاح المسافة", "Enter", "مفاتيح الأسهم", "Esc"}},
    {"ru", "«", "»", "меню", {"F10", "Tab", "пробел", "Enter", "стрелки", "Esc"}},
    {"pt_BR", "“", "”", "menu", {"F10", "Tab", "barra de espaço", "Enter", "setas", "Esc"}},
    {"hi", "“", "”", "मेनू", {"F10", "टैब", "स्पेसबार", "एंटर", "तीर वाली कुंजियाँ", "Esc"}},
    {"ja", "「", "」", "メニュー", {"F10", "Tab", "スペース", "Enter", "矢印キー", "Esc"}, false},
    {"it", "«", "»", "menu", {"F10", "Tab", "barra spaziatrice", "Invio", "frecce", "Esc"}},
    {"pl", "„", "”", "menu", {"F10", "Tab", "Spacja", "Enter", "strzałki", "Esc"}},
};

const Language& English = Languages[0];

const char* const HelpFiles[] = {"quick.txt", "chess.txt", "help.txt"};

QString ReadHelpText(const Language& language, const char* file) {
    const QString code = QString::fromUtf8(language.Code);
    QFile text(QStringLiteral(QUORVANE_RUN_DIR "/") + (code.isEmpty() ? QString() : code + '/') +
               QLatin1String(file));
    EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
    return QString::fromUtf8(text.readAll());
}

// What a text quotes: in the language's marks, and in plain quotation marks, which a
// translation may still have. Spaces inside the marks (French puts no-break spaces there)
// and line breaks within a quotation are spaces.
struct Quotation {
    QString Text;
    bool NextToMenuWord; // "the "Options" menu", "menu "OPTIONS"", "das „Schach“-Menü"
};

QList<Quotation> Quotations(const QString& text, const Language& language) {
    QList<Quotation> found;
    const QString menu = QRegularExpression::escape(QString::fromUtf8(language.MenuWord));
    for (const auto& [open, close] :
         {std::pair{QString::fromUtf8(language.Open), QString::fromUtf8(language.Close)},
          std::pair{QStringLiteral("\""), QStringLiteral("\"")}}) {
        const QString quoted =
            QStringLiteral("%1([^%2%3]{1,60})%3")
                .arg(QRegularExpression::escape(open),
                     open == close ? QString() : QRegularExpression::escape(open),
                     QRegularExpression::escape(close));
        // Where words are written without spaces, the menu word may run on into the next.
        const QString ends = language.Spaced ? QStringLiteral("(?!\\w)") : QString();
        const QRegularExpression pattern(
            QStringLiteral("(%1\\s*)?%2(-?\\s*%1%3(?!\\s+item))?").arg(menu, quoted, ends),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::UseUnicodePropertiesOption);
        for (const auto& match : pattern.globalMatch(text)) {
            const QString inside = match.captured(2).simplified();
            found.append({QString(inside).remove(QChar(0x00a0)).trimmed(),
                          match.hasCaptured(1) || match.hasCaptured(3)});
        }
        if (open == QLatin1String("\"")) break;
    }
    return found;
}

// The "Menu > Item" paths of a text, one per line: "Help > Chess help", "Choose your color >
// White / Black", each step quoted or not. Two spaces or more end the path; an explanation
// may follow.
QList<QStringList> MenuPaths(const QString& text) {
    QList<QStringList> paths;
    static const QRegularExpression path(QStringLiteral("^\\s*(\\S.*? > .*?)(\\s{2,}|$)"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression marks(QStringLiteral("[\"„“”«»「」\u00a0]"));
    for (const auto& match : path.globalMatch(text)) {
        QStringList steps = match.captured(1).split(QStringLiteral(" > "));
        for (QString& step : steps)
            step = step.remove(marks).trimmed();
        paths.append(steps);
    }
    return paths;
}

class HelpTextNames : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        for (const Language& language : Languages)
            if (QLatin1String(language.Code) == QLatin1String(GetParam())) language_ = &language;
        ASSERT_NE(language_, nullptr);
    }
    void TearDown() override { common::qt::UseLanguage(QLocale::English); }

    // The menus in `language`, as the program shows them.
    static Menus MenusIn(const Language& language) {
        const QString code = QString::fromUtf8(language.Code);
        EXPECT_EQ(
            common::qt::UseLanguage(code.isEmpty() ? QLocale(QLocale::English) : QLocale(code)),
            code);
        RunFolder folder;
        Program program;
        return Menus(program.fChess);
    }

    const Language* language_ = nullptr;
};

// A quotation next to the word "menu" names a menu or submenu; a menu path leads from a
// menu to its items. Headings may write the menu's name in capitals.
TEST_P(HelpTextNames, MenusQuotedOrWalkedExist) {
    const Menus menus = MenusIn(*language_);
    for (const char* file : HelpFiles) {
        SCOPED_TRACE(file);
        const QString text = ReadHelpText(*language_, file);
        for (const Quotation& quotation : Quotations(text, *language_)) {
            if (!quotation.NextToMenuWord) continue;
            bool exists = false;
            for (const auto& [menu, items] : menus.Items)
                exists |= quotation.Text == menu || quotation.Text == menu.toUpper();
            EXPECT_TRUE(exists) << "no menu " << quotation.Text.toStdString();
        }
        for (const QStringList& path : MenuPaths(text)) {
            const auto menu = menus.Items.find(path.first());
            ASSERT_NE(menu, menus.Items.end()) << "no menu " << path.first().toStdString();
            for (const QString& item : path.last().split(QStringLiteral(" / ")))
                EXPECT_TRUE(menu->second.count(item))
                    << "no item " << item.toStdString() << " in " << path.first().toStdString();
            EXPECT_EQ(path.size(), 2) << path.join(" > ").toStdString();
        }
    }
}

// Where the English text quotes a menu item, the translation quotes the item's caption in its
// own language, exactly as its menus show it.
TEST_P(HelpTextNames, MenuItemsQuotedInEnglishAreQuotedByTheirNames) {
    if (*language_->Code == '\0') GTEST_SKIP() << "the English texts are the reference";
    const Menus english = MenusIn(English);
    const Menus menus = MenusIn(*language_);
    std::map<QString, QString> translated; // the English caption to the language's
    for (const auto& [name, caption] : english.ByObjectName)
        translated[caption] = menus.ByObjectName.at(name);
    for (const char* file : HelpFiles) {
        SCOPED_TRACE(file);
        std::set<QString> quoted;
        for (const Quotation& quotation : Quotations(ReadHelpText(*language_, file), *language_))
            quoted.insert(quotation.Text);
        for (const Quotation& quotation : Quotations(ReadHelpText(English, file), English)) {
            if (!english.Captions.count(quotation.Text)) continue;
            ASSERT_TRUE(translated.count(quotation.Text)) << quotation.Text.toStdString();
            const QString caption = translated[quotation.Text];
            EXPECT_TRUE(quoted.count(caption) || quoted.count(caption.toUpper()))
                << "\"" << quotation.Text.toStdString() << "\" is not quoted as "
                << caption.toStdString();
        }
    }
}

// Every key that an English help text names is named in its translation.
TEST_P(HelpTextNames, KeysOfTheEnglishTextAreNamed) {
    if (*language_->Code == '\0') GTEST_SKIP() << "the English texts are the reference";
    for (const char* file : HelpFiles) {
        SCOPED_TRACE(file);
        const QString english = ReadHelpText(English, file);
        const QString translation = ReadHelpText(*language_, file);
        for (int key = 0; key < KeyCount; ++key) {
            if (!NamesKey(english, QString::fromUtf8(EnglishKeys[key]), true)) continue;
            const QString name = QString::fromUtf8(language_->Keys[key]);
            EXPECT_TRUE(NamesKey(translation, name, false, language_->Spaced))
                << EnglishKeys[key] << " is not named as " << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpTextNames,
                         ::testing::Values("", "de", "fr", "es", "zh_CN", "ar", "ru", "pt_BR", "hi",
                                           "ja", "it", "pl"),
                         [](const auto& param) {
                             return *param.param ? std::string(param.param) : std::string("en");
                         });

} // namespace
