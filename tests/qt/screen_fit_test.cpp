// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window on the screen: the geometry alone, without a screen.

#include <QRect>
#include <gtest/gtest.h>

#include "common/qt/screen_fit.h"

namespace {

// Each case gives a window frame and a screen's available area; FitIntoArea should return the
// frame's new top-left, e.g. the help window on the laptop ends at 402 + 1032 = 1434 past 1366, so
// x becomes 1366 - 1032 = 334 while y stays 191.
TEST(ScreenFit, MovesAWindowInJustEnough) {
    const QRect laptop(0, 0, 1366, 768), small(0, 0, 1280, 720);
    const QRect panelLeft(48, 32, 1318, 736); // a panel at the left and one at the top
    const struct {
        const char* Case;
        QRect Frame, Available;
        // `To` is the expected top-left; a frame wider than the area goes to the area's left edge,
        // 0, as in "wider than the area".
        QPoint To;
    } cases[] = {
        {"main window fits", {4, 18, 1260, 650}, laptop, {4, 18}},
        {"help window too far right", {402, 191, 1032, 529}, laptop, {334, 191}},
        {"help window on the small screen", {402, 191, 1032, 529}, small, {248, 191}},
        {"ends exactly at the edge", {334, 191, 1032, 577}, laptop, {334, 191}},
        {"too low", {234, 700, 536, 173}, laptop, {234, 595}},
        {"too far right and too low", {1000, 700, 536, 173}, small, {744, 547}},
        {"left of and above the area", {4, 18, 536, 173}, panelLeft, {48, 32}},
        {"wider than the area", {402, 191, 1400, 529}, laptop, {0, 191}},
        {"higher than the area", {100, 18, 600, 900}, panelLeft, {100, 32}},
        {"on a second screen", {2000, 100, 536, 173}, {1366, 0, 1920, 1080}, {2000, 100}},
        {"off the right of a second screen",
         {3000, 100, 536, 173},
         {1366, 0, 1920, 1080},
         {2750, 100}},
        {"no area known", {402, 191, 1032, 529}, {}, {402, 191}},
    };
    // The case name is printed with a failure, since the loop shows no index.
    for (const auto& c : cases)
        EXPECT_EQ(common::qt::FitIntoArea(c.Frame, c.Available), c.To) << c.Case;
}

} // namespace
