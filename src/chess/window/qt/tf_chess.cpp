// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's components, menu and creation.

#include "chess/window/qt/tf_chess.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "chess/model/notation.h"
#include "chess/window/board_geometry.h"
#include "chess/window/qt/board_keys.h"
#include "chess/window/qt/clickable_picture.h"
#include "chess/window/qt/high_density_picture.h"
#include "chess/window/qt/keyboard_menus.h"
#include "chess/window/qt/memo_box.h"
#include "chess/window/qt/piece_texts.h"
#include "chess/window/qt/spoken_notice.h"
#include "chess/window/window_layout.h"
#include "common/qt/event_guard.h"
#include "common/qt/layout_place.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_texts.h"
#include "common/qt/screen_fit.h"
#include "help/qt/tf_help.h"

namespace chess {

namespace {

// The menu tree in order. An item without a handler that is not checkable opens a submenu;
// `Under` names the submenu an item belongs to, empty for the menu bar. The letter after '&'
// is the item's mnemonic (Alt+letter on the menu bar, the letter in an open menu), unique
// within its menu; the caption shows without the marker.
struct MenuItem {
    const char* Name;
    const char* Caption;
    const char* Under;
    void (Training::*Handler)();
    bool Checkable;
    bool StartsChecked;
};

const MenuItem MenuTree[] = {
    {"mChess", QT_TRANSLATE_NOOP("Quorvane", "&Chess"), "", nullptr, false, false},
    {"mChessSetup", QT_TRANSLATE_NOOP("Quorvane", "Chessboard &setup"), "mChess",
     &Training::mChessSetupClick, false, false},
    {"mChessPieces", QT_TRANSLATE_NOOP("Quorvane", "&Piece movements"), "mChess",
     &Training::mChessPiecesClick, false, false},
    {"mChessCastling", QT_TRANSLATE_NOOP("Quorvane", "&Castling"), "mChess",
     &Training::mChessCastlingClick, false, false},
    {"mChessBegin", QT_TRANSLATE_NOOP("Quorvane", "Game &opening"), "mChess",
     &Training::mChessBeginClick, false, false},
    {"mChessGame", QT_TRANSLATE_NOOP("Quorvane", "&Game position"), "mChess",
     &Training::mChessGameClick, false, false},
    {"mChessExit", QT_TRANSLATE_NOOP("Quorvane", "E&xit"), "mChess", &Training::mChessExitClick,
     false, false},
    {"mOptions", QT_TRANSLATE_NOOP("Quorvane", "&Options"), "", nullptr, false, false},
    {"mOptionsColor", QT_TRANSLATE_NOOP("Quorvane", "Choose your &color"), "mOptions", nullptr,
     false, false},
    {"mOptionsColorWhite", QT_TRANSLATE_NOOP("Quorvane", "&White"), "mOptionsColor",
     &Training::mOptionsColorWhiteClick, true, true},
    {"mOptionsColorBlack", QT_TRANSLATE_NOOP("Quorvane", "&Black"), "mOptionsColor",
     &Training::mOptionsColorBlackClick, true, false},
    {"mOptionsMess", QT_TRANSLATE_NOOP("Quorvane", "Disable &info messages"), "mOptions",
     &Training::mOptionsMessClick, true, false},
    {"mOptionsErrors", QT_TRANSLATE_NOOP("Quorvane", "Disable &error messages"), "mOptions",
     &Training::mOptionsErrorsClick, true, false},
    {"mHelp", QT_TRANSLATE_NOOP("Quorvane", "&Help"), "", nullptr, false, false},
    {"mHelpQuick", QT_TRANSLATE_NOOP("Quorvane", "&Quick start"), "mHelp",
     &Training::mHelpQuickClick, false, false},
    {"mHelpChess", QT_TRANSLATE_NOOP("Quorvane", "&Chess help"), "mHelp",
     &Training::mHelpChessClick, false, false},
    {"mHelpHelp", QT_TRANSLATE_NOOP("Quorvane", "&Program help"), "mHelp",
     &Training::mHelpHelpClick, false, false},
    {"mHelpAbout", QT_TRANSLATE_NOOP("Quorvane", "&About"), "mHelp", &Training::mHelpAboutClick,
     false, false},
};

// The windows' font at `pixels` height, optionally bold and underlined.
QFont PixelFont(int pixels, bool emphasised) {
    QFont font = common::qt::UiFont(pixels);
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    return font;
}

} // namespace

// A caption as wide as its design width, or wider where this machine's font needs more room,
// so that no caption is cut off. It widens away from where its text begins.
void FitCaption(QLabel* label, const QString& text) {
    label->setText(text);
    common::qt::ResizeFromTextStart(label,
                                    std::max(label->minimumWidth(), label->sizeHint().width()));
}

TfChess::TfChess(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fChess"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateComponents();
    CreateMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(layout::MainWindow.X, layout::MainWindow.Y);
    FormCreate();
    // The board from the keyboard, its cursor drawn above the frames.
    keys_ = new qt::BoardKeys(this, centralWidget(), notice_,
                              [this](Picture picture) { return PictureOf(picture); });
}

TfChess::~TfChess() = default;

// The components, each a direct child of the client area, in the order that stacks the field
// pictures above the board picture.
void TfChess::CreateComponents() {
    using common::qt::PlaceAt;
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(layout::MainWindow.Width, layout::MainWindow.Height);
    const QFont font = common::qt::UiFont(17);
    client->setFont(font);
    setCentralWidget(client);
    notice_ = new qt::SpokenNotice(client);

    auto* board = PlaceAt(new qt::HighDensityPicture(client), layout::BoardPicture);
    board->SetPictureFiles(QStringLiteral(":/pictures/board.raw"),
                           QStringLiteral(":/pictures/board@2x.png"));
    imBoard = board;

    for (int n = 1; n <= FieldCount; ++n) {
        imField[n] = PlaceAt(new qt::ClickablePicture(client),
                             layout::FieldPicture(n, common::qt::DirectionOf(client)));
        connect(imField[n], &qt::ClickablePicture::clicked, this,
                [this, n] { RunAction([&] { training_.imFieldClick(n); }); });
    }

    Label1 = PlaceAt(new QLabel(client), layout::PiecesCaption);
    Label1->setFont(PixelFont(18, true));
    Label1->setMinimumWidth(layout::PiecesCaption.Width);
    FitCaption(Label1, QCoreApplication::translate("Quorvane", "Pieces:"));

    for (int slot = 1; slot <= PiecesPerSide; ++slot) {
        Palette[slot] = PlaceAt(new qt::ClickablePicture(client), layout::PalettePicture(slot));
        Palette[slot]->setToolTip(qt::PieceText(KindOfSlot(slot)));
        connect(Palette[slot], &qt::ClickablePicture::clicked, this,
                [this, slot] { RunAction([&] { training_.imPiecesClick(slot); }); });
    }

    stTitle = PlaceAt(new QLabel(client), layout::Title);
    stTitle->setFont(PixelFont(20, true));
    stTitle->setMinimumWidth(layout::Title.Width);
    edInstructions = PlaceAt(new qt::MemoBox(client), layout::Instructions);
    edInstructions2 = PlaceAt(new qt::MemoBox(client), layout::Instructions2);
    laHints = PlaceAt(new QLabel(client), layout::HintsCaption);
    laHints->setFont(PixelFont(18, true));
    laHints->setMinimumWidth(layout::HintsCaption.Width);
    edHint = PlaceAt(new qt::MemoBox(client), layout::Hint);

    btPawns = PlaceAt(new QPushButton(QCoreApplication::translate("Quorvane", "Pawns"), client),
                      layout::PawnsButton);
    btHint = PlaceAt(new QPushButton(QCoreApplication::translate("Quorvane", "Hints"), client),
                     layout::HintButton);
    btShow = PlaceAt(new QPushButton(QCoreApplication::translate("Quorvane", "Show"), client),
                     layout::ShowButton);
    connect(btPawns, &QPushButton::clicked, this, [this] { Guarded(&Training::btPawnsClick); });
    connect(btHint, &QPushButton::clicked, this, [this] { Guarded(&Training::btHintClick); });
    connect(btShow, &QPushButton::clicked, this, [this] { Guarded(&Training::btShowClick); });
    setTabOrder(btHint, btShow);
    setTabOrder(btShow, btPawns);
}

// The menu tree, reached from the keyboard by mnemonics and F10; no item has a shortcut. A
// checkable item's mark is the logic's to set: Qt has already flipped it when the item fires, so
// the flip is undone before the handler runs.
void TfChess::CreateMenu() {
    std::map<std::string, QMenu*> menus;
    for (const MenuItem& item : MenuTree) {
        const QString caption = common::qt::Translated(item.Caption);
        const std::string under = item.Under;
        if (!item.Handler && !item.Checkable) {
            QMenu* menu =
                under.empty() ? menuBar()->addMenu(caption) : menus.at(under)->addMenu(caption);
            menu->setObjectName(QLatin1String(item.Name));
            menu->menuAction()->setObjectName(QLatin1String(item.Name));
            menus[item.Name] = menu;
            continue;
        }
        QAction* action = menus.at(under)->addAction(caption);
        action->setObjectName(QLatin1String(item.Name));
        action->setCheckable(item.Checkable);
        action->setChecked(item.StartsChecked);
        const auto handler = item.Handler;
        connect(action, &QAction::triggered, this, [this, action, handler] {
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            Guarded(handler);
        });
    }
    mOptionsColorWhite = findChild<QAction*>(QStringLiteral("mOptionsColorWhite"));
    mOptionsColorBlack = findChild<QAction*>(QStringLiteral("mOptionsColorBlack"));
    mOptionsMess = findChild<QAction*>(QStringLiteral("mOptionsMess"));
    mOptionsErrors = findChild<QAction*>(QStringLiteral("mOptionsErrors"));
    qt::EnableKeyboardMenus(this);
}

// Creation of the window: the 32 highlight frames above all pictures, then the logic's own
// start-up, which ends in the piece-movement mode. A picture that cannot be loaded ends it
// with the error box; the window opens all the same.
void TfChess::FormCreate() {
    Frames_ = new qt::HighlightFrames(centralWidget());
    RunAction([this] { training_.FormCreate(); });
}

// After the action a screen reader hears what it did, and, after a mode's start or a message
// box, where the board cursor stands.
void TfChess::RunAction(const std::function<void()>& action) {
    pictureFiles_.StartAction();
    speech_.Start();
    common::qt::RunGuarded(this, action);
    if (keys_ && speech_.CursorToAnnounce())
        keys_->AnnounceLater(speech_.Finish());
    else
        notice_->Say(speech_.Finish());
}

void TfChess::Guarded(void (Training::*handler)()) {
    RunAction([this, handler] { (training_.*handler)(); });
}

void TfChess::SetPositionChooserDisplay(std::function<void(position::TfPosition&)> display) {
    chooserDisplay_ = std::move(display);
}

// Each time the window is shown it is kept on the screen.
void TfChess::showEvent(QShowEvent* event) {
    common::qt::KeepOnScreen(this);
    QMainWindow::showEvent(event);
}

// Closing the main window ends the program; the help window goes with it.
void TfChess::closeEvent(QCloseEvent* event) {
    if (fHelp_) fHelp_->close();
    QMainWindow::closeEvent(event);
}

} // namespace chess
