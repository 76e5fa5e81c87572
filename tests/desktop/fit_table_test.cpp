// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program puts into a box fits it, with the fonts the program names, whichever
// other fonts the machine has (ctest runs this under the minimal and under a desktop font
// set). The measurements are printed, so that a run shows how much room each text leaves.

#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "chess/window/qt/highlight_frames.h"
#include "common/qt/program_fonts.h"
#include "common/qt/program_language.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;
namespace layout = chess::layout;

// What a user sees of a text box: its lines as laid out (wrapped lines counted), the height
// they take below the top margin, the viewport's height, and the scroll bars.
struct BoxView {
    int Lines = 0;
    double TextHeight = 0;
    int Viewport = 0;
    bool VerticalBar = false;
    bool HorizontalBar = false;

    // Qt shows the scroll bar once the lines need more than the viewport less the top margin
    // and one pixel: everything below would be cut off.
    bool AllShown(double margin) const { return TextHeight <= Viewport - margin - 1; }
};

BoxView Look(const QPlainTextEdit* box) {
    const QTextDocument* document = box->document();
    BoxView view;
    view.Viewport = box->viewport()->height();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        view.TextHeight += document->documentLayout()->blockBoundingRect(block).height();
        view.Lines += block.layout()->lineCount();
    }
    view.VerticalBar = box->verticalScrollBar()->isVisible();
    view.HorizontalBar = box->horizontalScrollBar()->isVisible();
    return view;
}

// The width a label's caption needs. (A label's sizeHint() is never below its minimum width,
// so it cannot tell whether the caption fits the width given.)
int NeededWidth(const QLabel* label) {
    const QMargins margins = label->contentsMargins();
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) + margins.left() +
           margins.right() + 2 * label->margin();
}

const QWidget* Frames(const QLabel* label) {
    return label->parentWidget()->findChild<chess::qt::HighlightFrames*>(
        QString(), Qt::FindDirectChildrenOnly);
}

// A caption in its box: within the given width; or, where the caption is marked as widening
// (the bold 18 px captions "Pieces:" and "Chess pieces move hints." need a few pixels more
// than their boxes), wide enough for the caption and clear of every other component.
void ExpectCaptionFits(const QLabel* label, QSize given, bool widens) {
    const std::string name = label->objectName().toStdString() + " " + label->text().toStdString();
    const int needed = NeededWidth(label);
    EXPECT_LE(label->sizeHint().height(), given.height()) << name;
    EXPECT_EQ(label->height(), given.height()) << name;
    if (!widens) {
        EXPECT_LE(needed, given.width()) << name;
        EXPECT_EQ(label->width(), given.width()) << name;
        return;
    }
    EXPECT_GE(label->width(), needed) << name;
    // The layer of the highlight frames covers the whole client area and paints only around
    // pictures.
    const QWidget* frames = Frames(label);
    for (const QWidget* other :
         label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisible() || other == frames) continue;
        EXPECT_FALSE(other->geometry().intersects(label->geometry()))
            << name << " overlaps " << other->objectName().toStdString();
    }
}

// A button's caption within the button's given size.
void ExpectButtonFits(const QPushButton* button) {
    const std::string name =
        button->objectName().toStdString() + " " + button->text().toStdString();
    EXPECT_LE(button->sizeHint().width(), button->width()) << name;
    EXPECT_LE(button->sizeHint().height(), button->height()) << name;
    std::printf("  button %-9s %3d/%d px\n", button->objectName().toLatin1().constData(),
                button->sizeHint().width(), button->width());
}

// Each test works in a run folder, in the language the texts are measured in:
// QUORVANE_TEST_LANGUAGE ("de"), English without it. The test's main chooses it before the
// fonts and the windows, as the program does.
class InTestLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(common::qt::CurrentLanguage(), qEnvironmentVariable("QUORVANE_TEST_LANGUAGE"));
    }

  private:
    RunFolder folder_;
};
using Fonts = InTestLanguage;
using FitTable = InTestLanguage;

const char* FontSet() {
    static const std::string set = FontSetName();
    return set.c_str();
}

// The program with its windows shown; the game-position command takes the chooser's choice.
struct ShownProgram : Program {
    ShownProgram() {
        fChess.SetPositionChooserDisplay(
            [](position::TfPosition& chooser) { chooser.btSelectClick(); });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fChess));
    }
    const QPlainTextEdit* Box(const char* name) const { return Child<QPlainTextEdit>(name); }
};

TEST_F(Fonts, TheWindowsGetTheFamiliesTheProgramNames) {
    ShownProgram program;
    program.Choose("mHelpQuick");
    std::printf("font set: %s\n", FontSet());

    const QString ui = common::qt::UiFontFamily();
    for (const char* name : {"stTitle", "edInstructions", "laHints", "Label1", "btHint"})
        EXPECT_EQ(QFontInfo(program.Child<QWidget>(name)->font()).family(), ui) << name;
    for (const auto* radio : program.fPosition.findChildren<QRadioButton*>())
        EXPECT_EQ(QFontInfo(radio->font()).family(), ui) << radio->objectName().toStdString();
    EXPECT_EQ(QFontInfo(program.fHelp.findChild<QLabel*>("stTitle")->font()).family(), ui);

    // The help text: its own fixed-pitch family, every character equally wide.
    const QFont help = program.fHelp.findChild<QPlainTextEdit*>("Memo1")->font();
    EXPECT_EQ(QFontInfo(help).family(), common::qt::HelpFontFamilies().first());
    const QFontMetrics metrics(help);
    for (const QChar c : QStringLiteral("imW.0"))
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance('m')) << c.toLatin1();
}

// The title, both instructions and the hint heading of each of the five modes, the palette
// label and the three buttons: one-line boxes in one line with nothing cut off, the second
// instruction without a scroll bar, captions within their given width and height.
TEST_F(FitTable, EveryModeTextFitsItsBox) {
    ShownProgram program;
    BoxAnswerer watcher;

    const QLabel* palette = program.Child<QLabel>("Label1");
    ExpectCaptionFits(palette, {58, 25}, true);
    std::printf("[%s]\n  \"Pieces:\" %d of 58 px\n", FontSet(), NeededWidth(palette));
    for (const char* button : {"btPawns", "btHint", "btShow"})
        ExpectButtonFits(program.Child<QPushButton>(button));

    const struct {
        const char* Command;
        const char* Mode;
    } modes[] = {{"mChessSetup", "set-up"},
                 {"mChessPieces", "piece movements"},
                 {"mChessCastling", "castling"},
                 {"mChessBegin", "game opening"},
                 {"mChessGame", "game position"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.Mode);
        program.Choose(mode.Command);

        ExpectCaptionFits(program.Child<QLabel>("stTitle"), Rect(layout::Title).size(), false);
        ExpectCaptionFits(program.Child<QLabel>("laHints"), Rect(layout::HintsCaption).size(),
                          true);

        const QPlainTextEdit* first = program.Box("edInstructions");
        const double margin = first->document()->documentMargin();
        const BoxView one = Look(first);
        const int advance = QFontMetrics(first->font()).horizontalAdvance(first->toPlainText());
        const int room = first->viewport()->width() - 2 * static_cast<int>(margin);
        EXPECT_EQ(one.Lines, 1) << first->toPlainText().toStdString();
        EXPECT_LE(advance, room);
        EXPECT_TRUE(one.AllShown(margin)) << one.TextHeight << " px in " << one.Viewport;
        EXPECT_FALSE(one.VerticalBar);
        EXPECT_FALSE(one.HorizontalBar);

        const BoxView two = Look(program.Box("edInstructions2"));
        EXPECT_TRUE(two.AllShown(margin)) << two.TextHeight << " px in " << two.Viewport;
        EXPECT_FALSE(two.VerticalBar);
        EXPECT_FALSE(two.HorizontalBar);

        std::printf("  %-16s title %3d/289, heading %3d/218, first %3d/%d px wide, "
                    "second %d lines %.0f/%d px high\n",
                    mode.Mode, NeededWidth(program.Child<QLabel>("stTitle")),
                    NeededWidth(program.Child<QLabel>("laHints")), advance, room, two.Lines,
                    two.TextHeight, two.Viewport);
    }
    EXPECT_TRUE(watcher.Boxes.empty());
}

// The chooser's label and radio captions lie inside the chooser, each radio caption inside
// its column, and no caption is higher than its button.
TEST_F(FitTable, TheChoosersCaptionsFitIt) {
    Program program;
    const position::TfPosition& chooser = program.fPosition;

    const QLabel* label = chooser.findChild<QLabel*>("Label1");
    EXPECT_LE(label->x() + label->sizeHint().width(), chooser.width());
    const struct {
        const char* Name;
        int Right; // where the next column begins, or the chooser's width
    } radios[] = {{"rbPosOp1", 194},  {"rbPosOp2", 194},  {"rbPosEnd1", 384},
                  {"rbPosEnd2", 384}, {"rbPosMid1", 536}, {"rbPosMid2", 536}};
    std::printf("[%s]\n", FontSet());
    ExpectButtonFits(chooser.findChild<QPushButton*>("btSelect"));
    // The title bar shows the title beside the window's buttons (room for three is left).
    const int titleWidth = QFontMetrics(chooser.font()).horizontalAdvance(chooser.windowTitle());
    EXPECT_LE(titleWidth + 3 * 40, chooser.width()) << chooser.windowTitle().toStdString();
    std::printf("  title %d px of %d\n", titleWidth, chooser.width());
    for (const auto& radio : radios) {
        const auto* button = chooser.findChild<QRadioButton*>(radio.Name);
        const QSize needed = button->sizeHint();
        EXPECT_LE(button->x() + needed.width(), radio.Right) << radio.Name;
        EXPECT_LE(needed.height(), button->height()) << radio.Name;
        std::printf("  %-10s ends at %d of %d\n", radio.Name, button->x() + needed.width(),
                    radio.Right);
    }
}

// The help window: the title of each of the three texts in one line, within the window and
// clear of the text box, and its Close button.
TEST_F(FitTable, TheHelpWindowsTitlesAndButtonFitIt) {
    ShownProgram program;
    BoxAnswerer watcher;
    std::printf("[%s]\n", FontSet());
    for (const char* command : {"mHelpQuick", "mHelpChess", "mHelpHelp"}) {
        program.Choose(command); // shows the help window
        ASSERT_TRUE(program.fHelp.isVisible()) << command;
        const QLabel* title = program.fHelp.findChild<QLabel*>("stTitle");
        ExpectCaptionFits(title, Rect(layout::HelpTitle).size(), true);
        EXPECT_LE(title->geometry().right(), program.fHelp.width() - 1) << command;
        std::printf("  %-10s title %3d px, box %d px\n", command, NeededWidth(title),
                    title->width());
        program.Choose(command); // hides it
    }
    ExpectButtonFits(program.fHelp.findChild<QPushButton*>("btClose"));
    EXPECT_TRUE(watcher.Boxes.empty());
}

// Looks at a message box while it is shown, then closes it with OK.
class ShownBox : public QObject {
  public:
    explicit ShownBox(std::function<void(const QMessageBox&)> look) : look_(std::move(look)) {
        qApp->installEventFilter(this);
    }
    ~ShownBox() override { qApp->removeEventFilter(this); }
    int Seen = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show) return false;
        QMetaObject::invokeMethod(
            this,
            [this, shown = QPointer<QMessageBox>(box)] {
                if (!shown) return;
                ++Seen;
                look_(*shown);
                AnswerMessageBox(shown);
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    std::function<void(const QMessageBox&)> look_;
};

// The About box shows its whole text and its OK button, and fits on the screen.
TEST_F(FitTable, TheAboutBoxShowsAllOfIt) {
    ShownProgram program;
    std::printf("[%s]\n", FontSet());
    ShownBox shown([](const QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), box.text());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_LE(label->geometry().right(), box.width() - 1);
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_LE(ok->sizeHint().width(), ok->width());
        EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
        std::printf("  About box %dx%d, text %dx%d\n", box.width(), box.height(), label->width(),
                    label->height());
    });
    program.Choose("mHelpAbout");
    EXPECT_EQ(shown.Seen, 1);
}

// The hint box may scroll: every hint text the Hints button writes (and the castling
// demonstration of Show) is shown once, and those that need the scroll bar are listed.
TEST_F(FitTable, HintTextsThatScroll) {
    ShownProgram program;
    BoxAnswerer watcher;
    const QPlainTextEdit* hint = program.Box("edHint");
    QStringList scrolling;
    int shown = 0;
    const auto look = [&](const QString& what) {
        const BoxView view = Look(hint);
        EXPECT_FALSE(hint->toPlainText().isEmpty()) << what.toStdString();
        ++shown;
        std::printf("  %-34s %d lines, %3.0f/%d px%s\n", what.toLatin1().constData(), view.Lines,
                    view.TextHeight, view.Viewport, view.VerticalBar ? "  scrolls" : "");
        if (view.VerticalBar) scrolling << what;
    };
    std::printf("[%s]\n", FontSet());

    program.Choose("mChessSetup");
    program.Click("btHint");
    look("set-up");
    program.Choose("mChessCastling");
    program.Click("btHint");
    look("castling");
    program.Choose("mChessCastling");
    program.Click("btShow");
    look("castling, Show");

    const struct {
        const char* Piece;
        const char* Palette;
        const char* Opening;  // its field in the start position
        const char* Position; // its field in Opening I, the chooser's first position
    } pieces[] = {
        {"king", "imPiecesKing", "imField5", "imField7"},
        {"queen", "imPiecesQueen", "imField4", "imField4"},
        {"rook", "imPiecesRook1", "imField1", "imField1"},
        {"knight", "imPiecesKnight1", "imField2", "imField2"},
        {"bishop", "imPiecesBishop1", "imField3", "imField3"},
        {"pawn", "imPiecesPion1", "imField13", "imField9"},
    };
    for (const auto& piece : pieces) {
        program.Choose("mChessPieces");
        program.Click(piece.Palette);
        program.Click("btHint");
        look(QStringLiteral("piece movements, %1").arg(piece.Piece));
    }
    for (const auto& [command, mode] :
         {std::pair{"mChessBegin", "game opening"}, std::pair{"mChessGame", "game position"}}) {
        program.Choose(command);
        program.Click("btHint");
        look(QStringLiteral("%1, general rules").arg(mode));
        for (const auto& piece : pieces) {
            program.Choose(command);
            program.Click(std::string(command) == "mChessBegin" ? piece.Opening : piece.Position);
            program.Click("btHint");
            look(QStringLiteral("%1, %2").arg(mode, piece.Piece));
        }
    }
    EXPECT_EQ(shown, 3 + 6 + 2 * 7);
    EXPECT_TRUE(watcher.Boxes.empty());
    std::printf("hint texts that scroll: %s\n",
                scrolling.isEmpty() ? "none" : scrolling.join("; ").toLatin1().constData());
    RecordProperty("scrolling_hints", scrolling.join("; ").toStdString());
}

} // namespace
