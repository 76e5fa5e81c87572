// SPDX-License-Identifier: GPL-3.0-or-later
// Windows, widgets and frames are created once: a long run of user actions leaves the number
// of live objects as it was.

#include <QApplication>
#include <gtest/gtest.h>

#include "window_session.h"

namespace {

int Descendants(const QObject& object) {
    return static_cast<int>(object.findChildren<QObject*>(Qt::FindChildrenRecursively).size());
}

struct ObjectCount {
    int Windows; // objects below the three windows
    int Widgets; // every widget of the application
    bool operator==(const ObjectCount&) const = default;
};

void PrintTo(const ObjectCount& count, std::ostream* out) {
    *out << count.Windows << " objects in the windows, " << count.Widgets << " widgets";
}

ObjectCount Count(qt_testing::Program& program) {
    // Objects given to deleteLater count as gone once the event loop would have deleted them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {Descendants(program.fChess) + Descendants(program.fHelp) +
                Descendants(program.fPosition),
            static_cast<int>(QApplication::allWidgets().size())};
}

TEST(ObjectCount, StaysTheSameOverAThousandActions) {
    robustness::WindowSession session(99);
    // Qt makes some objects on first use (a menu's pop-up parts, a text box's layout): a
    // short warm-up reaches them first.
    for (int action = 0; action < 200; ++action)
        session.Act();
    const ObjectCount before = Count(session.Windows());
    for (int action = 0; action < 1000; ++action)
        session.Act();
    EXPECT_EQ(Count(session.Windows()), before);
    EXPECT_EQ(session.Broken(), "");
}

} // namespace
