// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: what the user sees after start-up, where everything stands, the frames,
// the menu marks, the Pawns button and the palette clicks.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "chess/model/notation.h"
#include "chess/window/qt/clickable_picture.h"
#include "chess/window/qt/memo_box.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
using chess::qt::HighlightFrames;
namespace layout = chess::layout;

// Joins a prefix and a number into an object name, for example "imField" and 33 into "imField33".
QString Name(const char* prefix, int number) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(number);
}

// Gives a frame's four bars as "x,y wxh" strings in bar order 1 to 4; the HighlightFrames test
// shows this order is top, bottom, left, right.
QStringList BarPositions(const chess::TfChess& window, int frame) {
    QStringList positions;
    for (int bar = 1; bar <= 4; ++bar) {
        const QRect shape = window.Frames().Bar(frame, bar);
        positions << QStringLiteral("%1,%2 %3x%4")
                         .arg(shape.x())
                         .arg(shape.y())
                         .arg(shape.width())
                         .arg(shape.height());
    }
    return positions;
}

TEST(MainWindowStart, ShowsThePieceMovementModeOnAnEmptyBoard) {
    RunFolder folder;
    Program program;
    const chess::TfChess& window = program.fChess;

    // The start state is the piece-movements exercise, waiting for a piece to be chosen.
    EXPECT_EQ(window.State().Mode, chess::TrainingMode::Moves);
    EXPECT_EQ(window.State().ClickState, chess::ClickStep::Piece);
    for (int n = 1; n <= 64; ++n) {
        // Fields are numbered row by row from a1: n = 33 gives column (32 % 8) + 1 = 1 and row 32
        // / 8 + 1 = 5, that is a5.
        const int col = (n - 1) % 8 + 1, row = (n - 1) / 8 + 1;
        const auto* field = program.Child<QLabel>(Name("imField", n).toLatin1().constData());
        ASSERT_NE(field, nullptr) << n;
        // Every field starts empty, and its picture's letter follows the field colour.
        EXPECT_EQ(ShownPicture(field),
                  QStringLiteral("empty_%1")
                      .arg(QLatin1Char(chess::ColorLetter(chess::FieldColor(col, row)))))
            << "field " << n;
    }
    // The palette pictures are matched to slots 1 to 16 in the order findChildren returns them, so
    // that order has to follow the slot numbering for these checks to hold.
    const QList<chess::qt::ClickablePicture*> palette =
        window.findChildren<chess::qt::ClickablePicture*>(QRegularExpression("^imPieces"));
    ASSERT_EQ(palette.size(), 16);
    for (int slot = 1; slot <= 16; ++slot) {
        const auto* picture = palette[slot - 1];
        // At start every slot shows its white piece with the "_wb" ending, and every slot can be
        // clicked.
        EXPECT_EQ(ShownPicture(picture),
                  QString::fromLatin1(chess::PieceName(chess::KindOfSlot(slot)).data()) +
                      QStringLiteral("_wb"));
        EXPECT_TRUE(picture->Clickable());
    }
    EXPECT_EQ(program.Child<QLabel>("stTitle")->text(), "Chess pieces movements.");
    EXPECT_EQ(program.Child<QLabel>("laHints")->text(), "Chess pieces move hints.");
    EXPECT_EQ(program.Child<chess::qt::MemoBox>("edInstructions")->toPlainText(),
              "Try to correctly move the chess pieces.");
    EXPECT_TRUE(program.Child<chess::qt::MemoBox>("edHint")->toPlainText().isEmpty());

    // No frame is shown at start, yet frame 1 already carries the blue used for a selection.
    for (int frame = 1; frame <= HighlightFrames::Count; ++frame)
        EXPECT_FALSE(window.Frames().Shown(frame)) << "frame " << frame;
    EXPECT_EQ(window.Frames().Colour(1), QColor(0, 0, 255));

    // The Pawns button is hidden outside the setup exercise; White is the checked colour, and both
    // message switches are off.
    EXPECT_FALSE(program.Child<QPushButton>("btPawns")->isVisible());
    EXPECT_TRUE(program.Action("mOptionsColorWhite")->isChecked());
    EXPECT_FALSE(program.Action("mOptionsColorBlack")->isChecked());
    EXPECT_FALSE(program.Action("mOptionsMess")->isChecked());
    EXPECT_FALSE(program.Action("mOptionsErrors")->isChecked());
}

TEST(MainWindowLayout, ComponentsStandWhereTheyBelong) {
    RunFolder folder;
    Program program;
    const chess::TfChess& window = program.fChess;

    EXPECT_EQ(window.windowTitle(), "Quorvane");
    EXPECT_EQ(window.centralWidget()->size(),
              QSize(layout::MainWindow.Width, layout::MainWindow.Height));
    // A minimum size equal to the maximum size means the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window has a fixed size";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.pos(), QPoint(layout::MainWindow.X, layout::MainWindow.Y));

    // Captions keep their place and height; they may widen where this machine's font needs
    // more room than the design width, but are never cut off.
    struct Component {
        // For a caption, Geometry is the design rectangle; the caption may be wider than it, but
        // never narrower.
        const char* Name;
        QRect Geometry;
        bool Caption = false;
    };
    // Builds a component from a layout-table entry, taking its name and its rectangle.
    const auto entry = [](const chess::layout::Box& box, bool caption = false) {
        return Component{box.Name, Rect(box), caption};
    };
    // The pictures are checked at fixed coordinates: the board, the corner fields and one middle
    // field, plus sample palette pictures from both palette rows.
    const Component pictures[] = {
        {"imBoard", {20, 20, 600, 600}},        {"imField1", {70, 512, 60, 60}},
        {"imField8", {512, 512, 60, 60}},       {"imField33", {70, 259, 60, 60}},
        {"imField40", {512, 259, 60, 60}},      {"imField57", {70, 70, 60, 60}},
        {"imField64", {512, 70, 60, 60}},       {"imField29", {323, 323, 60, 60}},
        {"imPiecesKing", {650, 259, 60, 60}},   {"imPiecesBishop2", {1070, 259, 60, 60}},
        {"imPiecesPion1", {650, 329, 60, 60}},  {"imPiecesPion5", {890, 329, 60, 60}},
        {"imPiecesPion8", {1070, 329, 60, 60}},
    };
    // The other components at their entries of the layout table.
    const Component others[] = {entry(layout::PiecesCaption, true), entry(layout::Title, true),
                                entry(layout::Instructions),        entry(layout::Instructions2),
                                entry(layout::HintsCaption, true),  entry(layout::Hint),
                                entry(layout::PawnsButton),         entry(layout::HintButton),
                                entry(layout::ShowButton)};
    std::vector<Component> components(std::begin(pictures), std::end(pictures));
    components.insert(components.end(), std::begin(others), std::end(others));
    for (const auto& component : components) {
        const QWidget* widget = program.Child<QWidget>(component.Name);
        ASSERT_NE(widget, nullptr) << component.Name;
        // Every component is a direct child of the central widget, so all of them share one
        // coordinate system with the board.
        EXPECT_EQ(widget->parentWidget(), window.centralWidget()) << component.Name;
        // Non-captions must match their rectangle exactly.
        if (!component.Caption) {
            EXPECT_EQ(widget->geometry(), component.Geometry) << component.Name;
            continue;
        }
        // A caption keeps its left, top and height, and may only grow in width; its width must
        // still be at least its size hint so the text is never cut off.
        EXPECT_EQ(widget->pos(), component.Geometry.topLeft()) << component.Name;
        EXPECT_EQ(widget->height(), component.Geometry.height()) << component.Name;
        EXPECT_GE(widget->width(), component.Geometry.width()) << component.Name;
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << component.Name;
    }

    // Palette pictures carry the piece name as their tooltip, the same for every pawn and knight
    // slot.
    EXPECT_EQ(program.Child<QLabel>("imPiecesPion5")->toolTip(), "pawn");
    EXPECT_EQ(program.Child<QLabel>("imPiecesKnight2")->toolTip(), "knight");
    // The title is 20 pixels, bold and underlined; the hints caption, the hint text and the
    // buttons use the smaller sizes checked after it.
    const QFont title = program.Child<QLabel>("stTitle")->font();
    EXPECT_EQ(title.pixelSize(), 20);
    EXPECT_TRUE(title.bold() && title.underline());
    EXPECT_EQ(program.Child<QLabel>("laHints")->font().pixelSize(), 18);
    EXPECT_EQ(program.Child<QWidget>("edHint")->font().pixelSize(), 17);
    EXPECT_EQ(program.Child<QWidget>("btShow")->font().pixelSize(), 17);
}

// Only the three buttons take the focus by Tab, in the order Hints, Show, Pawns.
TEST(MainWindowLayout, TabVisitsTheButtonsOnly) {
    RunFolder folder;
    Program program;
    program.Choose("mChessSetup"); // shows Pawns
    // Keyboard focus and Tab only work in the active window, so the test stops if the window
    // cannot be activated.
    ASSERT_TRUE(program.Activate());
    program.Child<QWidget>("btHint")->setFocus();

    QStringList visited;
    for (int step = 0; step < 3; ++step) {
        // Each Tab goes to the widget that has the focus at that moment, so the keys follow the
        // focus as it moves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"btShow", "btPawns", "btHint"}));
}

TEST(MainWindowMenu, HoldsTheTreeWithoutShortcuts) {
    RunFolder folder;
    Program program;
    QStringList items;
    // Every item of a menu has a mnemonic letter of its own.
    ExpectOwnMnemonics(program.fChess.menuBar()->actions(), "menu bar");
    // A std::function is needed because a lambda cannot call itself by name; walk checks mnemonics
    // and empty shortcuts at every level, and it records each item's path.
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        ExpectOwnMnemonics(menu->actions(), path);
        for (QAction* action : menu->actions()) {
            const QString item = path + " > " + action->iconText(); // caption without '&'
            items << action->objectName() + ": " + item;
            EXPECT_TRUE(action->shortcut().isEmpty()) << item.toStdString();
            // Submenus are walked with their own path, so "Choose your color" yields its two
            // colour items under it.
            if (action->menu()) walk(action->menu(), item);
        }
    };
    // Top-level items are recorded before their menus are walked, which gives the expected list
    // its depth-first order.
    for (QAction* top : program.fChess.menuBar()->actions()) {
        items << top->objectName() + ": " + top->iconText();
        walk(top->menu(), top->iconText());
    }
    EXPECT_EQ(items, QStringList({
                         "mChess: Chess",
                         "mChessSetup: Chess > Chessboard setup",
                         "mChessPieces: Chess > Piece movements",
                         "mChessCastling: Chess > Castling",
                         "mChessBegin: Chess > Game opening",
                         "mChessGame: Chess > Game position",
                         "mChessExit: Chess > Exit",
                         "mOptions: Options",
                         "mOptionsColor: Options > Choose your color",
                         "mOptionsColorWhite: Options > Choose your color > White",
                         "mOptionsColorBlack: Options > Choose your color > Black",
                         "mOptionsMess: Options > Disable info messages",
                         "mOptionsErrors: Options > Disable error messages",
                         "mHelp: Help",
                         "mHelpQuick: Help > Quick start",
                         "mHelpChess: Help > Chess help",
                         "mHelpHelp: Help > Program help",
                         "mHelpAbout: Help > About",
                     }));
}

// Alt with the mnemonic letter and F10 open the Chess menu from the keyboard; the keys of an
// open menu then choose its items by their letters.
TEST(MainWindowMenu, OpensFromTheKeyboard) {
    RunFolder folder;
    Program program;
    ASSERT_TRUE(program.Activate());
    QMenu* chess = program.Child<QMenu>("mChess");

    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } openers[] = {{"Alt+C", Qt::Key_C, Qt::AltModifier}, {"F10", Qt::Key_F10, Qt::NoModifier}};
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.Name);
        QTest::keyClick(&program.fChess, opener.Key, opener.Modifiers);
        // Menus open through the event loop, so QTRY_VERIFY keeps processing events until the
        // condition holds or a timeout is reached; closing is awaited the same way so the next
        // opener starts from a closed menu.
        QTRY_VERIFY(chess->isVisible());
        EXPECT_FALSE(program.Child<QMenu>("mHelp")->isVisible());
        chess->close();
        QTRY_VERIFY(!chess->isVisible());
    }

    // Alt+C, then "o" chooses "Game opening".
    QTest::keyClick(&program.fChess, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(chess->isVisible());
    // 'O' is the mnemonic of "Game opening" within the Chess menu.
    QTest::keyClick(chess, Qt::Key_O);
    // The chosen action runs only after the menu has closed, so the mode change is polled too.
    QTRY_VERIFY(program.fChess.State().Mode == chess::TrainingMode::Begin);
}

// Qt flips a checkable item before its handler runs; the marks must still end up as the
// commands set them, also when an item is chosen while it is already checked.
TEST(MainWindowMenu, OptionCommandsSetTheMarks) {
    RunFolder folder;
    Program program;
    // Each row gives the marks expected after its item is chosen.
    const struct {
        const char* Item;
        bool White, Black, Info, Errors;
    } steps[] = {
        {"mOptionsColorBlack", false, true, false, false},
        {"mOptionsColorBlack", false, true, false, false},
        {"mOptionsColorWhite", true, false, false, false},
        {"mOptionsColorWhite", true, false, false, false},
        {"mOptionsMess", true, false, true, false},
        {"mOptionsErrors", true, false, true, true},
        {"mOptionsMess", true, false, false, true},
        {"mOptionsErrors", true, false, false, false},
    };
    // Choosing a checked colour again keeps it checked, the two colours exclude each other, and
    // the two message switches flip on their own without touching the colour.
    for (const auto& step : steps) {
        program.Choose(step.Item);
        SCOPED_TRACE(step.Item);
        EXPECT_EQ(program.Action("mOptionsColorWhite")->isChecked(), step.White);
        EXPECT_EQ(program.Action("mOptionsColorBlack")->isChecked(), step.Black);
        EXPECT_EQ(program.Action("mOptionsMess")->isChecked(), step.Info);
        EXPECT_EQ(program.Action("mOptionsErrors")->isChecked(), step.Errors);
    }
}

TEST(MainWindowMenu, ChoosingBlackShowsBlackPiecesOnLightFields) {
    RunFolder folder;
    Program program;
    // With Black chosen, the palette shows black pieces with the "_bw" ending.
    program.Choose("mOptionsColorBlack");
    EXPECT_EQ(program.fChess.State().UserColor, chess::Black);
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesQueen")), "queen_bw");
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imPiecesPion8")), "pawn_bw");
}

TEST(MainWindowMenu, PawnsButtonIsShownInTheSetupOnly) {
    RunFolder folder;
    Program program;
    program.fChess.SetPositionChooserDisplay(
        [](position::TfPosition& chooser) { chooser.btSelectClick(); });
    // Setup alternates with each other mode, so the button is checked while being both shown and
    // hidden again from every exercise.
    const struct {
        const char* Item;
        chess::TrainingMode Mode;
        bool Pawns;
    } modes[] = {
        {"mChessSetup", chess::TrainingMode::Setup, true},
        {"mChessPieces", chess::TrainingMode::Moves, false},
        {"mChessSetup", chess::TrainingMode::Setup, true},
        {"mChessCastling", chess::TrainingMode::Castling, false},
        {"mChessSetup", chess::TrainingMode::Setup, true},
        {"mChessBegin", chess::TrainingMode::Begin, false},
        {"mChessSetup", chess::TrainingMode::Setup, true},
        {"mChessGame", chess::TrainingMode::Position, false},
    };
    for (const auto& mode : modes) {
        program.Choose(mode.Item);
        EXPECT_EQ(program.fChess.State().Mode, mode.Mode) << mode.Item;
        EXPECT_EQ(program.Child<QPushButton>("btPawns")->isVisible(), mode.Pawns) << mode.Item;
    }
}

// Exit closes the main window, which ends the program even while the help window is open.
TEST(MainWindowMenu, ExitEndsTheProgramWithTheHelpWindowOpen) {
    RunFolder folder;
    Program program;
    program.Choose("mHelpQuick");
    ASSERT_TRUE(program.fHelp.isVisible());
    // The flag shows that the exit path went through Qt's last-window-closed signal.
    bool lastWindowClosed = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { lastWindowClosed = true; });

    // The event loop ends when the program does; a timer ends it otherwise.
    QTimer::singleShot(0, [&] { program.Choose("mChessExit"); });
    // A timer of this test's own, so that it cannot end a later test's event loop.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QApplication::exit(1); });
    deadline.start(5000);
    // The deadline exits with 1, so a result of 0 shows that the exit path ended the loop;
    // afterwards both windows must be hidden.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(program.fChess.isVisible());
    EXPECT_FALSE(program.fHelp.isVisible());
    EXPECT_TRUE(lastWindowClosed);
}

TEST(MessageBoxes, ShowTheCaptionTextAndIconOfTheirKind) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    // An Error message must show a Critical icon and an Information message an Information icon,
    // each with one button.
    program.fChess.ShowMessage("Invalid move", "The king has already been moved!",
                               chess::MessageKind::Error);
    program.fChess.ShowMessage("Check", "This move puts the black king into check!",
                               chess::MessageKind::Information);
    // SettleBoxes runs before the count is read.
    SettleBoxes();
    ASSERT_EQ(watcher.Boxes.size(), 2u);
    EXPECT_EQ(watcher.Boxes[0].Title, "Invalid move");
    EXPECT_EQ(watcher.Boxes[0].Text, "The king has already been moved!");
    EXPECT_EQ(watcher.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.Boxes[0].Buttons, 1);
    EXPECT_EQ(watcher.Boxes[1].Title, "Check");
    EXPECT_EQ(watcher.Boxes[1].Icon, QMessageBox::Information);
}

TEST(HighlightFrames, BarsStandOnTheEdgesOfTheFramedPicture) {
    RunFolder folder;
    Program program;
    chess::TfChess& window = program.fChess;

    // Frame 2 on a1 (imField1 at 70,512, 60 by 60): the top bar is at 70,512 60x4, the bottom bar
    // at y = 512 + 60 - 4 = 568, the left bar at 70,512 4x60 and the right bar at x = 70 + 60 - 4
    // = 126.
    window.ShowFrame(2, chess::FieldPicture(1, 1), chess::FrameMark::InvalidMove);
    EXPECT_EQ(BarPositions(window, 2),
              QStringList({"70,512 60x4", "70,568 60x4", "70,512 4x60", "126,512 4x60"}));
    // The same bar layout applies to a palette picture, here slot 1 at 650,259.
    window.ShowFrame(1, chess::PalettePicture(1), chess::FrameMark::Selected);
    EXPECT_EQ(BarPositions(window, 1),
              QStringList({"650,259 60x4", "650,315 60x4", "650,259 4x60", "706,259 4x60"}));
    // Frame 32 is used to show that frame numbers run up to 32 at least.
    window.ShowFrame(32, chess::FieldPicture(8, 8), chess::FrameMark::SpecialTarget);
    EXPECT_EQ(BarPositions(window, 32),
              QStringList({"512,70 60x4", "512,126 60x4", "512,70 4x60", "568,70 4x60"}));

    EXPECT_TRUE(window.Frames().Shown(2));
    // The InvalidMove mark paints red and the SpecialTarget mark paints 00FA9A.
    EXPECT_EQ(window.Frames().Colour(2), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(window.Frames().Colour(32), QColor(0x00, 0xFA, 0x9A));

    // On the screen: the bars in their colour above the picture, its middle untouched; the
    // layer that paints them lies above every picture.
    QWidget* client = window.centralWidget();
    const QImage shown = client->grab().toImage();
    // Point 100,542 lies inside a1 away from all four bars, so it should keep the field's own
    // pixel.
    const QColor middle = shown.pixelColor(100, 542);
    // One pixel on each of a1's four bars must be pure red in the grabbed image.
    for (const QPoint onBar :
         {QPoint(100, 513), QPoint(100, 570), QPoint(71, 540), QPoint(128, 540)})
        EXPECT_EQ(shown.pixelColor(onBar), QColor(0xFF, 0x00, 0x00))
            << onBar.x() << "," << onBar.y();
    EXPECT_NE(middle, QColor(0xFF, 0x00, 0x00));
    // Point 540,71 lies on frame 32's top bar over h8, whose field starts at 512,70.
    EXPECT_EQ(shown.pixelColor(540, 71), QColor(0x00, 0xFA, 0x9A));
    const QObjectList& stack = client->children();
    const auto* field = program.Child<QWidget>("imField1");
    // A later child is painted over an earlier one, so the frames layer must come after the field
    // pictures in the child list.
    EXPECT_GT(stack.indexOf(&window.Frames()), stack.indexOf(field));

    window.HideFrame(2);
    EXPECT_FALSE(window.Frames().Shown(2));
    const QImage hidden = client->grab().toImage();
    // Once hidden, the bar pixel is no longer red and the middle is unchanged, while the frame
    // keeps its last geometry.
    EXPECT_NE(hidden.pixelColor(100, 513), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(hidden.pixelColor(100, 542), middle);
    EXPECT_EQ(BarPositions(window, 2).front(), "70,512 60x4") << "a hidden frame stays put";
}

TEST(PaletteClicks, ChoosingAPieceFramesItInBlue) {
    RunFolder folder;
    Program program;
    chess::TfChess& window = program.fChess;

    // The queen is palette slot 2; frame 1 moves onto its picture at 710,259 in blue.
    QTest::mouseClick(program.Child<QWidget>("imPiecesQueen"), Qt::LeftButton);
    EXPECT_EQ(window.State().PaletteIndex, 2);
    EXPECT_EQ(BarPositions(window, 1).front(), "710,259 60x4");
    EXPECT_TRUE(window.Frames().Shown(1));
    EXPECT_EQ(window.Frames().Colour(1), QColor(0, 0, 255));

    // A click on the frame's edge reaches the picture beneath it.
    QTest::mouseClick(program.Child<QWidget>("imPiecesPion5"), Qt::LeftButton);
    EXPECT_EQ(window.State().PaletteIndex, 13);
    // Point 1,1 of the pawn's picture lies under the frame's top bar once the pawn is selected;
    // the index and frame stay the same, so the click went through the frame to the picture.
    QTest::mouseClick(program.Child<QWidget>("imPiecesPion5"), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(window.State().PaletteIndex, 13);
    EXPECT_EQ(BarPositions(window, 1).front(), "890,329 60x4");
}

// A switched-off palette picture ignores clicks but keeps its picture, not greyed out.
TEST(PaletteClicks, ASwitchedOffPictureIgnoresClicksAndLooksTheSame) {
    RunFolder folder;
    Program program;
    chess::TfChess& window = program.fChess;
    auto* rook = program.Child<chess::qt::ClickablePicture>("imPiecesRook1");
    const QImage before = rook->grab().toImage();

    // Slot 3 is imPiecesRook1; while it is off, a click leaves PaletteIndex at 0 and frame 1
    // hidden, and the grabbed image stays pixel for pixel the same.
    window.SetPaletteEnabled(3, false);
    QTest::mouseClick(rook, Qt::LeftButton);
    EXPECT_EQ(window.State().PaletteIndex, 0);
    EXPECT_FALSE(window.Frames().Shown(1));
    EXPECT_EQ(rook->grab().toImage(), before);

    // Switching the slot on again restores clicks.
    window.SetPaletteEnabled(3, true);
    QTest::mouseClick(rook, Qt::LeftButton);
    EXPECT_EQ(window.State().PaletteIndex, 3);
}

// Each field picture passes its own column and row: the queen placed through imField33 stands
// on a5, and the try through imField40 is judged on h5.
TEST(FieldClicks, EachFieldPictureReportsItsOwnField) {
    RunFolder folder;
    Program program;
    chess::TfChess& window = program.fChess;
    QTest::mouseClick(program.Child<QWidget>("imPiecesQueen"), Qt::LeftButton);
    QTest::mouseClick(program.Child<QWidget>("imField33"), Qt::LeftButton);
    // imField33 is a5, which State().Board holds as column 1, row 5.
    EXPECT_EQ(window.State().Board(1, 5).Piece,
              (chess::Piece{chess::PieceKind::Queen, chess::White}));
    EXPECT_EQ(ShownPicture(program.Child<QLabel>("imField33")), "queen_wb");

    // imField40 is column (39 % 8) + 1 = 8, row 39 / 8 + 1 = 5, that is h5; the queen's try there
    // is framed green in frame 2, at the field's top-left 512,259.
    QTest::mouseClick(program.Child<QWidget>("imField40"), Qt::LeftButton);
    EXPECT_EQ(BarPositions(window, 2).front(), "512,259 60x4");
    EXPECT_TRUE(window.Frames().Shown(2));
    EXPECT_EQ(window.Frames().Colour(2), QColor(0x00, 0xFF, 0x00));
}

} // namespace
