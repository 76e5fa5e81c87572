// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears from the board cursor: each move gives the picture under it the
// accessibility focus, and after Space the verdict is announced on that picture even when the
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

// Records the focus and description events with the name and description their picture has
// when the event is sent, while it lives, as a screen reader that has just started.
class Listener {
  public:
    Listener() : wasActive_(QAccessible::isActive()) {
        ScreenReaderSupport().setActive(true);
        recording = &Heard_;
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() != QAccessible::Focus &&
                event->type() != QAccessible::DescriptionChanged)
                return;
            QAccessibleInterface* object = event->accessibleInterface();
            recording->push_back({event->type(), object ? object->text(QAccessible::Name) : "",
                                  object ? object->text(QAccessible::Description) : ""});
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
            std::string text = heard.Type == QAccessible::Focus ? "focus " : "described ";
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
    EXPECT_EQ(listener.Take(),
              Texts({"focus palette: white king [king]", "focus palette: white pawn [pawn]"}));
}

// With both kinds of message switched off only the announcement tells the verdict.
TEST(BoardCursorAccessibility, SpaceAnnouncesTheVerdictWithTheBoxesSwitchedOff) {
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
        const char* Announced;
    } steps[] = {
        {"f3", "described f3, white knight [selected]"},
        {"e5", "described e5, black pawn [capture]"},
        {"f4", "described f4, empty [invalid]"},
        {"f4", "described f4, empty [invalid]"}, // the same verdict again, still announced
        {"h4", "described h4, empty [valid move]"},
        {"f3", "described f3, white knight"}, // unselected
    };
    for (const auto& step : steps) {
        keys.GoTo(step.Field);
        Listener listener;
        keys.Press(Qt::Key_Space);
        const Texts heard = listener.Take();
        ASSERT_FALSE(heard.empty()) << step.Field;
        EXPECT_EQ(heard.back(), step.Announced);
    }
    EXPECT_TRUE(watcher.Boxes.empty());
}

} // namespace
