// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harness of the long random sessions: the seed and length from the environment, and a
// run that checks every action and reports the first broken rule with its seed and the last
// actions, so that a failure can be replayed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace testing_support {

// QUORVANE_SEED when set, otherwise `defaults`.
inline std::vector<unsigned> SeedsOrDefault(std::vector<unsigned> defaults) {
    if (const char* chosen = std::getenv("QUORVANE_SEED"))
        return {static_cast<unsigned>(std::strtoul(chosen, nullptr, 10))};
    return defaults;
}

// QUORVANE_ACTIONS when set, otherwise `normal`, or `sanitized` in the sanitizer build, which
// runs every test once more.
inline int ActionsOrDefault(int normal, int sanitized) {
    if (const char* chosen = std::getenv("QUORVANE_ACTIONS")) return std::atoi(chosen);
#if defined(__SANITIZE_ADDRESS__)
    (void)normal;
    return sanitized;
#else
    (void)sanitized;
    return normal;
#endif
}

// Runs `actions` actions of `session` (its Act() returns what it did, its Broken() the first
// broken rule or ""), and fails at the first broken rule with the seed, the action's number
// and the last `trailLength` actions. Returns whether every check held.
template <typename Session>
bool RunChecked(Session& session, unsigned seed, int actions, std::size_t trailLength = 10) {
    std::deque<std::string> recent;
    for (int action = 1; action <= actions; ++action) {
        recent.push_back(session.Act());
        if (recent.size() > trailLength) recent.pop_front();
        const std::string broken = session.Broken();
        if (broken.empty()) continue;
        std::string trail;
        for (const std::string& step : recent)
            trail += "\n  " + step;
        ADD_FAILURE() << "seed " << seed << ", action " << action << ": " << broken
                      << "\nlast actions:" << trail;
        return false;
    }
    return true;
}

} // namespace testing_support
