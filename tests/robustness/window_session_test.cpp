// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session through the real main window, clicked as a user would, checking the
// board, every picture, the mode, the click state, the frames and the options after every
// action. Reproducible: the seed is printed with every failure; QUORVANE_SEED runs another
// seed and QUORVANE_ACTIONS another length.

#include <gtest/gtest.h>

#include <iostream>

#include "support/seeded_session.h"
#include "window_session.h"

namespace {

using namespace testing_support;

TEST(WindowSession, InvariantsHoldAfterEveryActionThroughTheRealWindow) {
    const unsigned seed = SeedsOrDefault({20261215}).front();
    // 20,000 actions; a quarter of that in the sanitizer build.
    const int actions = ActionsOrDefault(20000, 5000);
    robustness::WindowSession session(seed);
    ASSERT_EQ(session.Broken(), "") << "seed " << seed << ", right after start-up";
    if (!RunChecked(session, seed, actions)) return;
    std::cout << "seed " << seed << ": " << actions << " actions, "
              << session.Answerer().Boxes.size() << " message boxes answered\n";
}

} // namespace
