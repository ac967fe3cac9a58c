// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnok {

// A table from name numbers to non-negative ints: an array indexed by the
// number. A numbering hands its numbers out from 0 up, so the array is about
// as long as the numbering, a quarter of what a hashed table of as many
// numbers takes, and a lookup reads one element, which stays in the cache
// far more often than a hashed slot does. A table holding a few of many
// numbers still costs the whole array (4 MB at a million names). Clearing and
// removing keep the array for the next filling.
class NumberTable {
public:
    static constexpr std::int32_t absent = -1;

    // The value held for number, or absent.
    std::int32_t find(std::uint32_t number) const { return number < values_.size() ? values_[number] : absent; }

    // Holds value for number unless number holds a value already.
    void addIfAbsent(std::uint32_t number, std::int32_t value)
    {
        if (number >= values_.size())
            values_.resize(std::max<std::size_t>(std::size_t{number} + 1, values_.size() * 2), absent);
        std::int32_t& held = values_[number];
        if (held == absent)
            held = value;
    }

    // Holds nothing for number any more.
    void remove(std::uint32_t number)
    {
        if (number < values_.size())
            values_[number] = absent;
    }

    // Empties the table.
    void clear() { std::fill(values_.begin(), values_.end(), absent); }

private:
    std::vector<std::int32_t> values_; // absent where a number holds nothing
};

} // namespace varnok
