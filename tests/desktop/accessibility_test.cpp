// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the main window, read through Qt's accessibility
// interfaces: field pictures name their field and content, palette pictures their piece and
// whether they take clicks, frames add their meaning, buttons and menus keep their captions.

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chess/model/notation.h"
#include "chess/window/qt/picture_accessibility.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

// Returns a marker text when Qt offers no interface, so a missing interface shows up as a readable
// mismatch in the failure message.
QString Read(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("<no interface>");
}

struct Window : Program {
    // These helpers read what a screen reader gets for the picture of a named field or for a named
    // palette picture.
    QString Name(const char* field) const { return Read(Field(field), QAccessible::Name); }
    QString Description(const char* field) const {
        return Read(Field(field), QAccessible::Description);
    }
    QString PaletteName(const char* picture) const {
        return Read(Child<QLabel>(picture), QAccessible::Name);
    }
};

TEST(Accessibility, EveryFieldNamesItsFieldAndContentAfterEveryChangeOfTheBoard) {
    RunFolder folder;
    Window window;
    for (int n = 1; n <= 64; ++n) {
        // The pictures imField1 to imField64 run row by row from a1: n = 10 gives column 2, row 2,
        // that is "b2".
        const int col = (n - 1) % 8 + 1, row = (n - 1) / 8 + 1;
        const QString field = QStringLiteral("%1%2").arg(QChar('a' + col - 1)).arg(row);
        EXPECT_EQ(Read(window.Child<QLabel>(QStringLiteral("imField%1").arg(n).toLatin1()),
                       QAccessible::Name),
                  field + ", empty");
    }

    window.Choose("mChessBegin");
    EXPECT_EQ(window.Name("e2"), "e2, white pawn");
    EXPECT_EQ(window.Name("e1"), "e1, white king");
    EXPECT_EQ(window.Name("d8"), "d8, black queen");
    EXPECT_EQ(window.Name("g8"), "g8, black knight");
    EXPECT_EQ(window.Name("e4"), "e4, empty");
    EXPECT_EQ(window.Name("a8"), "a8, black rook");

    // The answerer closes any message box the castling moves bring up, so the clicks of e1 to g1
    // and h1 to f1 run to the end.
    BoxAnswerer watcher;
    window.Choose("mChessCastling"); // moves the king and a rook on the board
    window.ClickField("e1");
    window.ClickField("g1");
    window.ClickField("h1");
    window.ClickField("f1");
    EXPECT_EQ(window.Name("g1"), "g1, white king");
    EXPECT_EQ(window.Name("f1"), "f1, white rook");
    EXPECT_EQ(window.Name("e1"), "e1, empty");
    EXPECT_EQ(window.Name("h1"), "h1, empty");

    // The piece-movement mode clears the board, so fields filled in earlier modes must read as
    // empty again.
    window.Choose("mChessPieces");
    EXPECT_EQ(window.Name("e2"), "e2, empty");
    EXPECT_EQ(window.Name("g1"), "g1, empty");
}

TEST(Accessibility, AFieldWhosePictureFailsToLoadKeepsTheNameOfWhatItShows) {
    RunFolder folder;
    Window window;
    // Without this picture the start position stops at a2. Fields set before it (the first row)
    // keep their names, while a2 and every later field stay empty, because the name follows what
    // the picture shows.
    folder.Remove(QStringLiteral("res/pawn_ww.jpg")); // a white pawn on a light field: a2
    BoxAnswerer watcher;
    window.Choose("mChessBegin");
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(window.Name("e1"), "e1, white king");
    EXPECT_EQ(window.Name("h1"), "h1, white rook");
    EXPECT_EQ(window.Name("a2"), "a2, empty") << "a2 still shows the empty field";
    EXPECT_EQ(window.Name("b2"), "b2, empty") << "the command ended at a2";
    EXPECT_EQ(window.Name("e8"), "e8, empty");
}

TEST(Accessibility, FramesAddTheirMeaningToThePicturesTheySurround) {
    RunFolder folder;
    Window window;
    window.Choose("mChessBegin");
    EXPECT_EQ(window.Description("e2"), "");

    // Selecting e2, then a valid target and then an invalid one moves the verdict frame along
    // while the selection frame stays on e2.
    window.ClickField("e2");
    EXPECT_EQ(window.Description("e2"), "selected");
    window.ClickField("e4");
    EXPECT_EQ(window.Description("e4"), "valid move");
    window.ClickField("e5");
    EXPECT_EQ(window.Description("e5"), "invalid");
    EXPECT_EQ(window.Description("e4"), "") << "the verdict frame moved on";
    EXPECT_EQ(window.Description("e2"), "selected");

    window.ClickField("e2"); // unselects the pawn
    EXPECT_EQ(window.Description("e2"), "");
    EXPECT_EQ(window.Description("e5"), "");

    // With the knight on g1 selected, Show frames only its reachable fields f3 and h3; e2 is held
    // by a pawn and gets no frame.
    window.ClickField("g1");
    window.Click("btShow");
    EXPECT_EQ(window.Description("g1"), "selected");
    EXPECT_EQ(window.Description("f3"), "target");
    EXPECT_EQ(window.Description("h3"), "target");
    EXPECT_EQ(window.Description("e2"), "");

    window.Choose("mChessPieces"); // a new mode hides every frame
    EXPECT_EQ(window.Description("g1"), "");
    EXPECT_EQ(window.Description("f3"), "");
}

TEST(Accessibility, FrameMeaningsByMark) {
    using chess::FrameMark;
    // Several marks share their words: Refused and InvalidMove both read "invalid", and Target and
    // SpecialTarget both read "target".
    const struct {
        FrameMark Mark;
        const char* Meaning;
    } cases[] = {
        {FrameMark::Selected, "selected"},
        {FrameMark::Refused, "invalid"},
        {FrameMark::ValidMove, "valid move"},
        {FrameMark::Capture, "capture"},
        {FrameMark::InvalidMove, "invalid"},
        {FrameMark::Target, "target"},
        {FrameMark::SpecialTarget, "target"},
        {FrameMark::CaptureTarget, "target, capture"},
        {FrameMark::ForbiddenTarget, "target, invalid"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chess::qt::FrameWords(c.Mark), c.Meaning) << c.Meaning;
}

// A palette picture says that it is the palette's.
TEST(Accessibility, PalettePicturesNameTheirPieceAndSayWhenDisabled) {
    RunFolder folder;
    Window window;
    EXPECT_EQ(window.PaletteName("imPiecesKing"), "palette: white king");
    EXPECT_EQ(window.PaletteName("imPiecesKnight2"), "palette: white knight");
    EXPECT_EQ(window.PaletteName("imPiecesPion8"), "palette: white pawn");

    // In set-up mode, placing the selected palette king on e1 empties and disables its palette
    // picture, while the other palette pictures keep their names.
    window.Choose("mChessSetup");
    window.Click("imPiecesKing");
    EXPECT_EQ(Read(window.Child<QLabel>("imPiecesKing"), QAccessible::Description), "selected");
    window.ClickField("e1");
    EXPECT_EQ(window.PaletteName("imPiecesKing"), "palette: king, empty, disabled");
    EXPECT_EQ(window.PaletteName("imPiecesQueen"), "palette: white queen");
    EXPECT_EQ(window.Name("e1"), "e1, white king");

    window.Choose("mOptionsColorBlack"); // refills the palette with Black's pieces, all enabled
    EXPECT_EQ(window.PaletteName("imPiecesKing"), "palette: black king");
    EXPECT_EQ(window.PaletteName("imPiecesPion1"), "palette: black pawn");
}

TEST(Accessibility, ButtonsAndMenusKeepTheirCaptionsAsNames) {
    RunFolder folder;
    Window window;
    // Each button's accessible name must equal its caption, and for btHint that caption is
    // "Hints".
    for (const char* button : {"btHint", "btShow", "btPawns"})
        EXPECT_EQ(Read(window.Child<QPushButton>(button), QAccessible::Name),
                  window.Child<QPushButton>(button)->text());
    EXPECT_EQ(Read(window.Child<QPushButton>("btHint"), QAccessible::Name), "Hints");

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.fChess.menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    // The menu bar's accessible children are read in order, so the check also covers the order of
    // the three menus.
    for (int i = 0; i < bar->childCount(); ++i)
        menus << bar->child(i)->text(QAccessible::Name);
    EXPECT_EQ(menus, QStringList({"Chess", "Options", "Help"}));

    QAccessibleInterface* chessMenu =
        QAccessible::queryAccessibleInterface(window.Child<QMenu>("mChess"));
    ASSERT_NE(chessMenu, nullptr);
    QStringList items;
    for (int i = 0; i < chessMenu->childCount(); ++i)
        items << chessMenu->child(i)->text(QAccessible::Name);
    EXPECT_EQ(items, QStringList({"Chessboard setup", "Piece movements", "Castling", "Game opening",
                                  "Game position", "Exit"}));
}

} // namespace
