// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the system's language. ctest starts this test once per language with LANG
// set (and QUORVANE_EXPECTED_LANGUAGE naming the catalogue it must choose, empty for English):
// the menus, the mode texts, a judged move's box and the help text appear in that language;
// under LANG=C and an English LANG everything stays exactly English.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "chess/window/qt/action_speech.h"
#include "chess/window/qt/picture_accessibility.h"
#include "common/qt/program_language.h"
#include "support/qt/box_answerer.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

// What each language shows for a few texts of every kind.
struct Expected {
    const char* Language;
    const char* ChessMenu;
    const char* OpeningTitle;
    const char* PawnsButton;
    const char* PromotionCaption;
    const char* PromotionText;
    const char* ChooserTitle;
    const char* HelpTitle;
};

const Expected Languages[] = {
    {"", "&Chess", "Game opening moves.", "Pawns", "Promotion",
     "A white pawn arriving at row 8 will be promoted!", "Quorvane: Game position",
     "\"Quorvane\" quick start."},
    {"de", "&Schach", "Züge in der Eröffnung.", "Bauern", "Umwandlung",
     "Ein weißer Bauer, der Reihe 8 erreicht, wird umgewandelt!", "Quorvane: Partiestellung",
     "Schnellstart mit „Quorvane“."},
    {"fr", "É&checs", "Coups d'ouverture.", "Pions", "Promotion",
     "Un pion blanc qui arrive sur la rangée 8 est promu\u00a0!",
     "Quorvane\u00a0: position de partie", "Quorvane\u00a0: bien démarrer."},
    {"es", "&Ajedrez", "Jugadas de apertura.", "Peones", "Coronación",
     "¡Un peón blanco que llega a la fila 8 se corona!", "Quorvane: posición de una partida",
     "Primeros pasos con «Quorvane»."},
    {"zh_CN", "国际象棋(&C)", "开局的走法。", "摆兵", "升变", "白兵走到第 8 横线就会升变！",
     "Quorvane：实战局面", "“Quorvane”快速入门。"},
    {"ar", "&شطرنج", "نقلات الافتتاح.", "البيادق", "الترقية",
     "البيدق الأبيض الذي يصل إلى الصف 8 يترقّى!", "Quorvane: وضعية من مباراة",
     "بداية سريعة مع «Quorvane»."},
    {"ru", "&Шахматы", "Ходы в дебюте.", "Пешки", "Превращение",
     "Белая пешка, дошедшая до 8-й горизонтали, превратится в другую фигуру!",
     "Quorvane: позиция из партии", "«Quorvane»: быстрый старт."},
    {"pt_BR", "&Xadrez", "Lances de abertura.", "Peões", "Promoção",
     "Um peão branco que chega à fileira 8 é promovido!", "Quorvane: posição de jogo",
     "Início rápido do “Quorvane”."},
    {"hi", "शतरंज(&C)", "खेल की शुरुआत की चालें।", "प्यादे", "प्रमोशन",
     "पंक्ति 8 पर पहुँचने वाले सफ़ेद प्यादे का प्रमोशन होगा!", "Quorvane: खेल की स्थिति",
     "“Quorvane” के साथ पहले क़दम।"},
    {"ja", "チェス(&C)", "ゲームの序盤の手", "ポーン", "プロモーション",
     "白のポーンが8段目に着くと、プロモーションします！", "Quorvane：ゲームの局面",
     "「Quorvane」かんたんガイド"},
    {"it", "&Scacchi", "Mosse di apertura.", "Pedoni", "Promozione",
     "Un pedone bianco che arriva sulla traversa 8 viene promosso!", "Quorvane: posizione di gioco",
     "Primi passi con «Quorvane»."},
    {"pl", "&Szachy", "Ruchy w otwarciu.", "Pionki", "Promocja",
     "Biały pionek, który dojdzie do rzędu 8, zostanie promowany!", "Quorvane: pozycja z partii",
     "„Quorvane” – szybki start."},
};

const Expected& ExpectedHere() {
    const char* wanted = std::getenv("QUORVANE_EXPECTED_LANGUAGE");
    const std::string language = wanted ? wanted : "";
    for (const Expected& expected : Languages)
        if (language == expected.Language) return expected;
    throw std::invalid_argument("no expectations for language " + language);
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class Language : public ::testing::Test {
  protected:
    void SetUp() override { chosen_ = common::qt::UseSystemLanguage(); }
    void TearDown() override { common::qt::UseLanguage(QLocale::English); }
    QString chosen_;
};

TEST_F(Language, TheSystemLanguageChoosesTheCatalogue) {
    EXPECT_EQ(chosen_, Text(ExpectedHere().Language));
    EXPECT_EQ(common::qt::CurrentLanguage(), chosen_);
}

// Menus, titles, buttons, the chooser and a judged move's box.
TEST_F(Language, TheWindowsSpeakIt) {
    const Expected& expected = ExpectedHere();
    RunFolder folder;
    Program program;
    BoxAnswerer answerer;

    EXPECT_EQ(program.fChess.menuBar()->actions().first()->text(), Text(expected.ChessMenu));
    EXPECT_EQ(program.Child<QPushButton>("btPawns")->text(), Text(expected.PawnsButton));
    EXPECT_EQ(program.fPosition.windowTitle(), Text(expected.ChooserTitle));
    program.Choose("mChessBegin");
    EXPECT_EQ(program.Child<QLabel>("stTitle")->text(), Text(expected.OpeningTitle));

    // A white pawn put on a7 in the piece movements and moved to a8: the rules announce it.
    program.Choose("mChessPieces");
    QTest::mouseClick(program.Child<QWidget>("imPiecesPion1"), Qt::LeftButton);
    QTest::mouseClick(program.Child<QWidget>("imField49"), Qt::LeftButton);
    QTest::mouseClick(program.Child<QWidget>("imField57"), Qt::LeftButton);
    SettleBoxes();
    ASSERT_EQ(answerer.Boxes.size(), 1u);
    EXPECT_EQ(answerer.Boxes[0].Title, Text(expected.PromotionCaption));
    EXPECT_EQ(answerer.Boxes[0].Text, Text(expected.PromotionText));
}

// What the main window says beside its visible texts: the tool tips, and the names and
// descriptions a screen reader reads, of every widget.
QStringList SaidBesideTheTexts(const chess::TfChess& window) {
    QStringList said;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        for (const QString& text :
             {widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()})
            if (!text.isEmpty()) said << text;
    return said;
}

// The English words for pieces, colours and verdicts, and the texts among `said` that use one.
const char* const EnglishWords[] = {
    "king",     "queen", "rook", "knight",  "bishop",  "pawn",   "white",    "black",  "empty",
    "selected", "valid", "move", "invalid", "capture", "target", "disabled", "chosen", "removed"};

QStringList WithEnglishWord(const QStringList& said, const char* word) {
    const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)),
                                   QRegularExpression::CaseInsensitiveOption);
    return said.filter(whole);
}

// No English word of the pieces and verdicts is said in another language: the palette's tool
// tips, the names of fields and palette pieces (also a piece the set-up took away), and the
// meaning of every frame. In English every one of the words is said somewhere on the way, so
// the walk reaches all of them.
TEST_F(Language, PiecesAndVerdictsAreSaidInIt) {
    RunFolder folder;
    Program program;
    BoxAnswerer answerer;
    QStringList said;
    const auto look = [&] { said << SaidBesideTheTexts(program.fChess); };

    look(); // the palette and the empty board of the piece movements
    program.Choose("mChessSetup");
    program.Click("imPiecesKing");
    program.ClickField("e1"); // placed: the king's palette slot is empty and disabled
    look();
    program.Choose("mChessBegin");
    program.ClickField("e2");
    program.ClickField("e4"); // valid
    look();
    program.ClickField("e5"); // invalid
    look();
    program.ClickField("e2");
    program.ClickField("b1"); // another piece chosen
    program.Click("btShow");  // its targets framed
    look();
    using chess::FrameMark;
    for (FrameMark mark :
         {FrameMark::Selected, FrameMark::Refused, FrameMark::ValidMove, FrameMark::Capture,
          FrameMark::InvalidMove, FrameMark::Target, FrameMark::SpecialTarget,
          FrameMark::CaptureTarget, FrameMark::ForbiddenTarget})
        said << chess::qt::FrameWords(mark);
    // What the screen reader hears after each kind of action.
    namespace o = chess::outcome;
    const chess::Square e2{5, 2}, e4{5, 4};
    const chess::Piece queen{chess::PieceKind::Queen, chess::Black};
    for (const chess::Outcome& outcome : std::vector<chess::Outcome>{
             o::TargetsFramed{{e2, e4}}, o::TargetsFramed{{e4}},
             o::PiecePlaced{e4, chess::PieceKind::Knight},
             o::PieceTakenOff{e4, chess::PieceKind::Bishop}, o::PaletteChosen{queen},
             o::PieceSelected{e2, queen}, o::PieceUnselected{e2, queen},
             o::FieldJudged{e4, chess::Verdict::ValidMove},
             o::FieldJudged{e4, chess::Verdict::Capture},
             o::FieldJudged{e4, chess::Verdict::InvalidMove}})
        said << chess::qt::OutcomeWords(outcome);

    const bool english = Text(ExpectedHere().Language).isEmpty();
    for (const char* word : EnglishWords) {
        const QStringList found = WithEnglishWord(said, word);
        if (english)
            EXPECT_FALSE(found.isEmpty()) << word << " is never said";
        else
            EXPECT_TRUE(found.isEmpty()) << word << ": " << found.join(" | ").toStdString();
    }
}

// Every menu's items keep distinct mnemonics in the translation, so that each letter reaches
// one item.
TEST_F(Language, EveryMenuKeepsDistinctMnemonics) {
    RunFolder folder;
    Program program;
    std::vector<const QWidget*> menus{program.fChess.menuBar()};
    for (const QMenu* menu : program.fChess.findChildren<QMenu*>())
        menus.push_back(menu);
    for (const QWidget* menu : menus)
        ExpectOwnMnemonics(menu->actions(), menu->objectName());
}

// The help window shows the language's file where there is one, and the English file where
// the language has none.
TEST_F(Language, TheHelpTextIsTheLanguagesFile) {
    const Expected& expected = ExpectedHere();
    RunFolder folder;
    const QString language = Text(expected.Language);
    if (!language.isEmpty()) {
        folder.WriteFile(language + "/quick.txt", "quick start, translated\n");
    }
    Program program;
    BoxAnswerer answerer;

    program.Choose("mHelpQuick");
    const auto* memo = program.fHelp.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(program.fHelp.findChild<QLabel*>("stTitle")->text(), Text(expected.HelpTitle));
    EXPECT_EQ(memo->toPlainText(), language.isEmpty()
                                       ? QStringLiteral("Quick start, line 1\nQuick start, line 2")
                                       : QStringLiteral("quick start, translated"));
    program.Choose("mHelpQuick"); // closes the help window
    program.Choose("mHelpChess");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("The pieces\n\nThe board"));
    EXPECT_TRUE(answerer.Boxes.empty());
}

// An unreadable help file of the language is named in the error box, and not replaced by the
// English one.
TEST_F(Language, AnUnreadableHelpFileIsNamed) {
    const Expected& expected = ExpectedHere();
    const QString language = Text(expected.Language);
    if (language.isEmpty()) GTEST_SKIP() << "English reads the English files";
    RunFolder folder;
    folder.WriteFile(language + "/help.txt", QByteArray(64 * 1024 + 1, 'x'));
    Program program;
    BoxAnswerer answerer;
    program.Choose("mHelpHelp");
    ASSERT_EQ(answerer.Boxes.size(), 1u);
    EXPECT_TRUE(answerer.Boxes[0].Text.contains(language + "/help.txt"))
        << answerer.Boxes[0].Text.toStdString();
}

} // namespace
