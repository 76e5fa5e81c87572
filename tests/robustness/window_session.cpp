// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_session.h"

#include "support/session_invariants.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <map>
#include <set>

#include "chess/model/notation.h"
#include "chess/window/qt/clickable_picture.h"

namespace robustness {

namespace {

using chess::qt::ClickablePicture;
using testing_support::Where;

// The chooser's six radio buttons, numbered 1 to 6. AnswerChooser's Pick(1, 6) indexes this array
// directly.
constexpr chess::OneBasedArray<const char*, 6> RadioNames{
    {"rbPosOp1", "rbPosOp2", "rbPosEnd1", "rbPosEnd2", "rbPosMid1", "rbPosMid2"}};

// These are the only colours a shown frame may have. BrokenFrames looks the frame colour's rgb
// value up in this set, and any other value is reported.
const std::set<QRgb> FrameColours = {qRgb(0x00, 0x00, 0xFF), qRgb(0x00, 0xFF, 0x00),
                                     qRgb(0xFF, 0xFF, 0x00), qRgb(0xFF, 0x00, 0x00),
                                     qRgb(0x00, 0xFA, 0x9A)};

// A menu action's object name, paired with the caption that Act returns for it.
struct MenuCommand {
    const char* Action;
    const char* Caption;
};
// MenuCommand picks one of these 14 entries uniformly. mChessExit is sent to Exit instead of being
// chosen directly.
const MenuCommand MenuCommands[] = {
    {"mChessSetup", "Chessboard setup"},
    {"mChessPieces", "Piece movements"},
    {"mChessCastling", "Castling"},
    {"mChessBegin", "Game opening"},
    {"mChessGame", "Game position"},
    {"mChessExit", "Exit"},
    {"mOptionsColorWhite", "White"},
    {"mOptionsColorBlack", "Black"},
    {"mOptionsMess", "Disable info messages"},
    {"mOptionsErrors", "Disable error messages"},
    {"mHelpQuick", "Quick start"},
    {"mHelpChess", "Chess help"},
    {"mHelpHelp", "Program help"},
    {"mHelpAbout", "About"},
};

// The test picture name of a piece or an empty square: "king_wb", "empty_w".
QString PictureName(std::optional<chess::Piece> piece, chess::Color squareColour) {
    // The side letter of the piece comes before the letter of the square. A white king on a black
    // field gives "king_wb", and an empty white field gives "empty_w".
    const QLatin1Char square(chess::ColorLetter(squareColour));
    if (!piece) return QStringLiteral("empty_%1").arg(square);
    const std::string_view name = chess::PieceName(piece->Kind);
    return QStringLiteral("%1_%2%3")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
        .arg(QLatin1Char(chess::ColorLetter(piece->Side)))
        .arg(square);
}

} // namespace

// Members are built in declaration order: random_, folder_, answerer_, then program_. So the
// engine is seeded before the answerer can call AnswerChooser, and the answerer exists before the
// windows do. The lambda captures this, so the session must outlive the answerer's use of it.
WindowSession::WindowSession(unsigned seed)
    : random_(seed), answerer_([this](position::TfPosition& chooser) { AnswerChooser(chooser); }) {
    // fields_ is one-based: imField1 to imField64 go to fields_[1] to fields_[64].
    for (int n = 1; n <= 64; ++n)
        fields_[n] = program_.Child<QLabel>(QStringLiteral("imField%1").arg(n).toLatin1());
    for (int slot = 1; slot <= 16; ++slot)
        palette_[slot] = program_.Child<ClickablePicture>(qt_testing::PaletteObjectName(slot));
    // Every clickable picture and push button of the main window adds one to clicksReported_ when
    // it emits clicked. Click compares the count before and after to learn how many widgets
    // reacted.
    for (auto* picture : program_.fChess.findChildren<ClickablePicture*>())
        QObject::connect(picture, &ClickablePicture::clicked, [this] { ++clicksReported_; });
    for (auto* button : program_.fChess.findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicksReported_; });
}

// Kind is drawn uniformly from 0 to 9. Kinds 0 to 4 (half) click a field, 5 and 6 click a palette
// slot, 7 clicks a button, and 8 and 9 run a menu command.
std::string WindowSession::Act() {
    const int kind = Pick(0, 9);
    if (kind <= 4) return ClickPicture(true, Pick(1, 64));
    if (kind <= 6) return ClickPicture(false, Pick(1, 16));
    if (kind == 7) return ClickButton();
    return MenuCommand();
}

// A click reaches a picture or button that takes clicks exactly once, through any frame bar
// that lies on it, and reaches nothing that does not take clicks.
void WindowSession::Click(QWidget* widget, QPoint at, bool takesClicks) {
    // The click goes to the main window's QWindow at the point mapped into window coordinates, not
    // to the widget itself. Qt's own hit-testing then decides which widget gets it, so a frame bar
    // lying on the picture is part of the test. A wrong count overwrites any earlier fault_.
    const int before = clicksReported_;
    QTest::mouseClick(program_.fChess.windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(&program_.fChess, at));
    if (clicksReported_ - before != (takesClicks ? 1 : 0))
        fault_ = widget->objectName().toStdString() + " reported " +
                 std::to_string(clicksReported_ - before) + " clicks";
}

// Anywhere on the picture, also under the frame bars that may lie on its edge.
std::string WindowSession::ClickPicture(bool field, int number) {
    QLabel* picture = field ? fields_[number] : palette_[number];
    // Both coordinates range over 0 to 59, a 60-by-60 area from the picture's top left. This is
    // the same size BrokenFrames expects of a frame, so clicks also land under the bars.
    const QPoint at(Pick(0, 59), Pick(0, 59));
    // A field always takes clicks; a palette slot takes them only while Clickable() is true.
    const bool on = field || palette_[number]->Clickable();
    Click(picture, at, on);
    std::string what = (field ? "field " : "palette ") + std::to_string(number);
    if (!on) what += " (switched off)";
    return what + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

// A hidden button is clicked where it would stand, which reaches the window beneath it.
std::string WindowSession::ClickButton() {
    static const char* const names[] = {"btHint", "btShow", "btPawns"};
    const char* name = names[Pick(0, 2)];
    auto* button = program_.Child<QPushButton>(name);
    const bool hidden = button->isHidden();
    // A hidden button must report no click, since the click falls through to whatever lies beneath
    // its rectangle.
    Click(button, button->rect().center(), !hidden);
    return std::string(name) + (hidden ? " (hidden)" : "");
}

std::string WindowSession::MenuCommand() {
    const auto& command = MenuCommands[Pick(0, static_cast<int>(std::size(MenuCommands)) - 1)];
    if (std::string(command.Action) == "mChessExit") return Exit();
    // This is cleared before the command runs, so the text returned carries only the answer
    // AnswerChooser gave to a chooser opened by this command. Otherwise it is empty.
    chooserAnswer_.clear();
    program_.Choose(command.Action);
    const chess::TrainingMode mode = program_.fChess.State().Mode;
    const std::string action = command.Action;
    // The board is recorded only when the opening or game-position command actually reached its
    // mode. After an Escape or a refusal, drawn_ keeps the earlier board that BrokenBoard compares
    // against.
    if ((action == "mChessBegin" && mode == chess::TrainingMode::Begin) ||
        (action == "mChessGame" && mode == chess::TrainingMode::Position))
        drawn_ = program_.fChess.State().Board;
    return command.Caption + chooserAnswer_;
}

// Exit closes the main window and the help window with it; the session goes on in the same
// window, shown again.
std::string WindowSession::Exit() {
    // This is read before Exit closes the windows; afterwards visibility says nothing about the
    // help window.
    const bool helpWasOpen = program_.fHelp.isVisible();
    program_.Choose("mChessExit");
    if (program_.fChess.isVisible()) fault_ = "Exit left the main window open";
    if (program_.fHelp.isVisible()) fault_ = "Exit left the help window open";
    // The main window is shown again so the next actions still have a visible window to click.
    program_.fChess.show();
    return helpWasOpen ? "Exit (help window open), shown again" : "Exit, shown again";
}

// Mostly a position and Select; sometimes Escape, which keeps the last selection.
void WindowSession::AnswerChooser(position::TfPosition& chooser) {
    // Escape is chosen one time in five (0 out of 0 to 4). Otherwise a random position's radio
    // button is clicked, then Select, which closes the chooser as BoxAnswerer requires.
    if (Pick(0, 4) == 0) {
        chooserAnswer_ = ": Escape";
        QTest::keyClick(&chooser, Qt::Key_Escape);
        return;
    }
    const int number = Pick(1, 6);
    chooserAnswer_ = std::string(": ") + RadioNames[number] + " and Select";
    QTest::mouseClick(chooser.findChild<QRadioButton*>(QLatin1String(RadioNames[number])),
                      Qt::LeftButton);
    QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("btSelect")), Qt::LeftButton);
}

// Faults are checked in a fixed order, and the first one found is returned. fault_ is never
// cleared, so once set it is returned by every later call.
std::string WindowSession::Broken() {
    if (!fault_.empty()) return fault_;
    if (answerer_.Unexpected > 0) return "a modal window other than a message box or the chooser";
    if (QWidget* modal = QApplication::activeModalWidget())
        return "a modal window stayed open: " + modal->objectName().toStdString();
    // boxesChecked_ carries over between calls, so each box is checked once. A bad box returns
    // before the increment and is reported again on the next call.
    for (; boxesChecked_ < answerer_.Boxes.size(); ++boxesChecked_) {
        const qt_testing::SeenBox& box = answerer_.Boxes[boxesChecked_];
        if (box.Title == QLatin1String("Quorvane"))
            return "the error box of the event guard: " + box.Text.toStdString();
        // Every message box other than the one titled above must have exactly one button.
        if (box.Buttons != 1) return "a message box without exactly one button";
    }
    // All four checks run before the loop looks at any result. BrokenPictures therefore fills the
    // shown_ cache on every call, even when the board check already fails.
    for (const std::string& broken :
         {BrokenBoard(), BrokenPictures(), BrokenFrames(), BrokenOptions()})
        if (!broken.empty()) return broken;
    return {};
}

std::string WindowSession::BrokenBoard() const {
    return testing_support::BrokenModel(program_.fChess.State(), drawn_);
}

std::string WindowSession::BrokenPictures() {
    const chess::TrainingState& s = program_.fChess.State();
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const chess::TField& field = s.Board(c, r);
            const QString expected = PictureName(field.Piece, chess::FieldColor(c, r));
            // Fields are looked up by FieldNumber(c, r), the same numbering that named imField1 to
            // imField64.
            const QString shown = Shown(fields_[chess::FieldNumber(c, r)]);
            if (shown != expected)
                return "field picture" + Where(c, r) + " shows " + shown.toStdString() +
                       " instead of " + expected.toStdString();
        }
    // A palette picture shows the user's piece on the other colour; in the set-up a placed
    // piece's picture is an empty square of that colour, and it is switched off.
    const chess::Color user = s.UserColor, other = chess::OtherColor(user);
    for (int slot = 1; slot <= 16; ++slot) {
        // A switched-off slot must show an empty square of the other colour. Outside the set-up,
        // switching a slot off is itself a broken rule.
        const bool on = palette_[slot]->Clickable();
        const QString expected = PictureName(
            on ? std::optional(chess::Piece{chess::KindOfSlot(slot), user}) : std::nullopt, other);
        const QString shown = Shown(palette_[slot]);
        if (shown != expected)
            return "palette slot " + std::to_string(slot) + " shows " + shown.toStdString() +
                   " instead of " + expected.toStdString();
        if (!on && s.Mode != chess::TrainingMode::Setup)
            return "palette slot " + std::to_string(slot) + " switched off outside the set-up";
    }
    return {};
}

// Every frame is hidden, or all four bars are shown in one frame colour at the edges of one
// field or palette picture.
std::string WindowSession::BrokenFrames() const {
    // This counts how many field and palette pictures share each top-left corner. A frame must sit
    // on a corner used by exactly one picture.
    std::map<std::pair<int, int>, int> pictures; // top left corner -> how many pictures
    for (int n = 1; n <= 64; ++n)
        ++pictures[{fields_[n]->x(), fields_[n]->y()}];
    for (int slot = 1; slot <= 16; ++slot)
        ++pictures[{palette_[slot]->x(), palette_[slot]->y()}];

    const chess::qt::HighlightFrames& frames = program_.fChess.Frames();
    for (int frame = 1; frame <= chess::qt::HighlightFrames::Count; ++frame) {
        const std::string which = "frame " + std::to_string(frame);
        if (!frames.Shown(frame)) continue;
        const QPoint corner = frames.TopLeft(frame);
        // The four bars are the top, bottom, left and right edges, 4 pixels thick and 60 long, in
        // the order Bar numbers them 1 to 4. For a corner at (100,40), the bottom bar starts at
        // (100,96) and the right bar at (156,40).
        const QRect expected[] = {{corner, QSize(60, 4)},
                                  {corner + QPoint(0, 56), QSize(60, 4)},
                                  {corner, QSize(4, 60)},
                                  {corner + QPoint(56, 0), QSize(4, 60)}};
        for (int bar = 1; bar <= 4; ++bar)
            if (frames.Bar(frame, bar) != expected[bar - 1])
                return which + ": bar " + std::to_string(bar) + " out of place";
        if (!FrameColours.count(frames.Colour(frame).rgb()))
            return which + " in colour " + frames.Colour(frame).name().toStdString();
        const auto framed = pictures.find({corner.x(), corner.y()});
        if (framed == pictures.end() || framed->second != 1)
            return which + " around no picture, at " + std::to_string(corner.x()) + "," +
                   std::to_string(corner.y());
    }
    return {};
}

// Exactly one of White and Black must be checked, it must match the user's colour in the model,
// and the Pawns button must be shown exactly in the set-up mode.
std::string WindowSession::BrokenOptions() const {
    const chess::TrainingState& s = program_.fChess.State();
    const bool white = program_.Action("mOptionsColorWhite")->isChecked();
    if (white == program_.Action("mOptionsColorBlack")->isChecked())
        return "White and Black are both checked or both unchecked";
    if (s.UserColor != (white ? chess::White : chess::Black))
        return "the user's colour differs from the menu";
    if (program_.Child<QPushButton>("btPawns")->isHidden() ==
        (s.Mode == chess::TrainingMode::Setup))
        return "the Pawns button is shown outside the set-up, or hidden in it";
    return {};
}

QString WindowSession::Shown(const QLabel* picture) {
    // The cache key is the pixmap's cacheKey. A pixmap already seen is answered from the map
    // without decoding it again with ShownPicture. The map is never cleared.
    const auto [known, added] = shown_.try_emplace(picture->pixmap().cacheKey());
    if (added) known->second = qt_testing::ShownPicture(picture);
    return known->second;
}

} // namespace robustness
