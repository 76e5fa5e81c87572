// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed array indexed from 1 to Size, as the board, the piece lists and the check tables are.
// Every access is bounds-checked: an index outside 1..Size throws std::out_of_range.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace chess {

template <typename T, int Size> struct OneBasedArray {
    static_assert(Size > 0);
    std::array<T, Size> values{};

    constexpr T& operator[](int index) { return values[Offset(index)]; }
    constexpr const T& operator[](int index) const { return values[Offset(index)]; }

    static constexpr int size() { return Size; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    bool operator==(const OneBasedArray&) const = default;

  private:
    static constexpr std::size_t Offset(int index) {
        if (index < 1 || index > Size)
            throw std::out_of_range("index " + std::to_string(index) + " outside 1.." +
                                    std::to_string(Size));
        return static_cast<std::size_t>(index - 1);
    }
};

} // namespace chess
