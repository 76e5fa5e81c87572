// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the board cursor: each move gives the picture under it the
// accessibility focus, and after Space the window says what the click did, even when the
// message boxes are switched off. Read back through a recording accessibility update handler.

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <stdexcept>
#include <vector>

#include "support/qt/board_keyboard.h"
#include "support/qt/qt_fixture.h"

namespace {

using namespace qt_testing;

struct Heard {
    QAccessible::Event Type;
    QString Name;
    QString Description;
};

std::vector<Heard>* recording = nullptr;

// The platform's screen-reader support, which Qt switches on when a screen reader starts.
QPlatformAccessibility& ScreenReaderSupport() {
    QPlatformAccessibility* support =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!support) throw std::runtime_error("this platform has no screen-reader support");
    return *support;
}

// Records the focus events with the name and description their picture has when the event is
// sent, and the words of every notification that appears (what Orca reads at once), while it
// lives, as a screen reader that has just started.
class Listener {
  public:
    Listener() : wasActive_(QAccessible::isActive()) {
        ScreenReaderSupport().setActive(true);
        recording = &Heard_;
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* object = event->accessibleInterface();
            if (!object) return;
            const bool focus = event->type() == QAccessible::Focus;
            const bool notice = event->type() == QAccessible::ObjectShow &&
                                object->role() == QAccessible::Notification;
            if (focus || notice)
                recording->push_back({event->type(), object->text(QAccessible::Name),
                                      object->text(QAccessible::Description)});
        });
    }
    ~Listener() {
        QAccessible::installUpdateHandler(previous_);
        ScreenReaderSupport().setActive(wasActive_);
        recording = nullptr;
    }

    // The events seen since the last call, as "focus e2, white pawn [selected]".
    std::vector<std::string> Take() {
        std::vector<std::string> texts;
        for (const Heard& heard : Heard_) {
            std::string text = heard.Type == QAccessible::Focus ? "focus " : "said ";
            text += heard.Name.toStdString();
            if (!heard.Description.isEmpty()) text += " [" + heard.Description.toStdString() + "]";
            texts.push_back(text);
        }
        Heard_.clear();
        return texts;
    }

  private:
    bool wasActive_;
    std::vector<Heard> Heard_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST(BoardCursorAccessibility, EveryMoveFocusesThePictureUnderTheCursor) {
    RunFolder folder;
    Program program;
    program.Choose("mChessBegin");
    BoardKeyboard keys(program);
    Listener listener;

    keys.Press(Qt::Key_Up);
    keys.Press(Qt::Key_Up);
    EXPECT_EQ(listener.Take(), Texts({"focus a1, white rook", "focus a2, white pawn"}));
    keys.Press(Qt::Key_Space);
    listener.Take();
    keys.Press(Qt::Key_Left); // stays on a2 at the edge, and says so again
    EXPECT_EQ(listener.Take(), Texts({"focus a2, white pawn [selected]"}));

    keys.GoTo("h8");
    listener.Take();
    keys.Press(Qt::Key_Right);
    keys.Press(Qt::Key_Down);
    // A palette piece's tool tip is not read as its description: its name says the piece.
    EXPECT_EQ(listener.Take(), Texts({"focus palette: white king", "focus palette: white pawn"}));
}

// After Space the window's spoken notice says what the click did, also the same verdict again,
// and with both kinds of message switched off it is all that tells the verdict.
TEST(BoardCursorAccessibility, SpaceSaysWhatTheClickDidWithTheBoxesSwitchedOff) {
    RunFolder folder;
    Program program;
    BoxAnswerer watcher;
    program.fChess.SetPositionChooserDisplay(
        [](position::TfPosition& chooser) { chooser.btSelectClick(); }); // Opening I
    program.Choose("mOptionsMess");
    program.Choose("mOptionsErrors");
    program.Choose("mChessGame");
    BoardKeyboard keys(program);

    const struct {
        const char* Field;
        const char* Said;
    } steps[] = {
        {"f3", "said f3, white knight, selected."},
        {"e5", "said e5: capture."},
        {"f4", "said f4: invalid move."},
        {"f4", "said f4: invalid move."}, // the same verdict again, still said
        {"h4", "said h4: valid move."},
        {"f3", "said f3, white knight, not selected."},
    };
    for (const auto& step : steps) {
        keys.GoTo(step.Field);
        Listener listener;
        keys.Press(Qt::Key_Space);
        EXPECT_EQ(listener.Take(), Texts({step.Said})) << step.Field;
    }
    EXPECT_TRUE(watcher.Boxes.empty());
}

} // namespace
