// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/text_arena.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// Orders texts by the name comparison with the program's quicksort, which
// partitions around the middle element: where texts that compare equal end
// up follows from its very steps. Each text's sort key is made once, as it is
// added, and kept in an arena; the sort compares keys byte by byte.
class LineSorter {
public:
    // Room for count texts.
    explicit LineSorter(std::size_t count);

    // Adds the next text; its position is the number added before it.
    void add(std::string_view text);

    // The positions of the added texts in sorted order.
    std::vector<std::uint32_t> sortedOrder();

private:
    void sort(std::ptrdiff_t lo, std::ptrdiff_t hi);

    // A key's first 8 bytes, big-endian and padded with zeros, decide most
    // comparisons without reading the key itself.
    struct Item {
        std::uint64_t prefix;
        std::string_view key;
        std::uint32_t position;
    };
    std::vector<Item> items_;
    TextArena keys_;
    std::string scratch_; // the key being made
};

} // namespace varnok
