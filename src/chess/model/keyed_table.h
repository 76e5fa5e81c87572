// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables with one entry for each value of an enumeration, in the enumeration's order: an entry
// is found by indexing, never by a search that could fall back on another entry, and the
// compiler checks the order (static_assert(IndexedByKey(table, &Entry::Key))).

#include <array>
#include <cstddef>

namespace chess {

// Whether every entry of `table` stands at the index of its own key.
template <typename Entry, std::size_t N, typename Key>
constexpr bool IndexedByKey(const std::array<Entry, N>& table, Key Entry::*member) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].*member) != i) return false;
    return true;
}

// The entry of `key`.
template <typename Entry, std::size_t N, typename Key>
constexpr const Entry& EntryOf(const std::array<Entry, N>& table, Key key) {
    return table.at(static_cast<std::size_t>(key));
}

} // namespace chess
