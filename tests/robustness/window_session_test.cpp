// A long random session through the real main window, clicked as a user would, checking the
// board, every picture, the mode, the click state, the frames and the options after every
// action. Reproducible: the seed is printed with every failure; QUORVANE_SEED runs another
// seed and QUORVANE_ACTIONS another length.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>

#include "window_session.h"

namespace {

unsigned SeedOrDefault(unsigned seed) {
    const char* chosen = std::getenv("QUORVANE_SEED");
    return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : seed;
}

// 20,000 actions; a quarter of that in the sanitizer build, which runs every test once more.
int ActionsOrDefault() {
    if (const char* chosen = std::getenv("QUORVANE_ACTIONS")) return std::atoi(chosen);
#if defined(__SANITIZE_ADDRESS__)
    return 5000;
#else
    return 20000;
#endif
}

TEST(WindowSession, InvariantsHoldAfterEveryActionThroughTheRealWindow) {
    const unsigned seed = SeedOrDefault(20261215);
    const int actions = ActionsOrDefault();
    robustness::WindowSession session(seed);
    ASSERT_EQ(session.Broken(), "") << "seed " << seed << ", right after start-up";

    std::deque<std::string> recent;
    for (int action = 1; action <= actions; ++action) {
        recent.push_back(session.Act());
        if (recent.size() > 10) recent.pop_front();
        const std::string broken = session.Broken();
        if (broken.empty()) continue;
        std::string trail;
        for (const std::string& step : recent)
            trail += "\n  " + step;
        FAIL() << "seed " << seed << ", action " << action << ": " << broken
               << "\nlast actions:" << trail;
    }
    std::cout << "seed " << seed << ": " << actions << " actions, "
              << session.Answerer().Boxes.size() << " message boxes answered\n";
}

} // namespace
