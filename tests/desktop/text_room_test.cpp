// SPDX-License-Identifier: GPL-3.0-or-later
// The room the windows' texts were made for, measured here in Liberation Sans (Arial's widths
// and line height): a family that stands in for the window family is drawn at the largest size
// at which it takes no more of it.

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "common/qt/text_room.h"

namespace {

const QString Sample = QStringLiteral("The quick brown fox jumps over the lazy dog");

// A sample sentence's width and the line spacing of `family` at `pixels`, from its design
// (measured at 2,048 pixels, where no advance is rounded).
struct Extent {
    double Width;
    double Line;
};

Extent Measure(const QString& family, double pixels) {
    QFont font(family);
    font.setPixelSize(2048);
    EXPECT_EQ(QFontInfo(font).family(), family) << "the font set lacks it";
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(Sample) * pixels / 2048,
            metrics.lineSpacing() * pixels / 2048};
}

TEST(TextRoom, TheWindowFamilyFillsItsRoomAtEverySize) {
    const QFont liberation(QStringLiteral("Liberation Sans"));
    EXPECT_NEAR(common::qt::RoomFill(liberation), 1.0, 1e-4);
    for (int pixels : {12, 17, 18, 20})
        EXPECT_EQ(common::qt::PixelsInRoom(liberation, pixels), pixels);
}

// A family wider than Arial (DejaVu Sans), one whose lines are taller (Noto Sans CJK SC) and
// one smaller in both (FreeSans), standing in at 17 pixels.
TEST(TextRoom, AStandInTakesTheLargestSizeWithinTheRoom) {
    const Extent room = Measure(QStringLiteral("Liberation Sans"), 17);
    const double line = std::ceil(room.Line); // the boxes hold whole lines of pixels
    const struct {
        const char* Family;
        bool Shrinks;
    } cases[] = {{"DejaVu Sans", true}, {"Noto Sans CJK SC", true}, {"FreeSans", false}};
    for (const auto& standIn : cases) {
        const QString family = QString::fromLatin1(standIn.Family);
        SCOPED_TRACE(standIn.Family);
        const int pixels = common::qt::PixelsInRoom(QFont(family), 17);
        const Extent at = Measure(family, pixels), above = Measure(family, pixels + 1);
        std::printf("%-16s %2d px: sample %.1f of %.1f px, line %.1f of %.0f px; fills %.3f\n",
                    standIn.Family, pixels, at.Width, room.Width, at.Line, line,
                    common::qt::RoomFill(QFont(family)));
        EXPECT_LE(at.Width, room.Width);
        EXPECT_LE(at.Line, line);
        if (standIn.Shrinks) {
            EXPECT_LT(pixels, 17);
            EXPECT_TRUE(above.Width > room.Width || above.Line > line) << "a size larger fits";
        } else {
            EXPECT_EQ(pixels, 17);
        }
        EXPECT_LT(common::qt::RoomFill(QFont(family)), 1);
    }
}

} // namespace

// A main of its own: the tests' shared one keeps the process to the program's families
// (common::qt::UseProgramFonts), and the stand-ins here are other families of the font set.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
