// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/line_sorter.hpp"

#include "report/name_comparison.hpp"

#include <utility>

namespace varnok {

LineSorter::LineSorter(std::size_t count) { items_.reserve(count); }

void LineSorter::add(std::string_view text)
{
    scratch_.clear();
    appendNameSortKey(scratch_, text);
    const std::string_view key = keys_.keep(scratch_);
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    items_.push_back({prefix, key, static_cast<std::uint32_t>(items_.size())});
}

std::vector<std::uint32_t> LineSorter::sortedOrder()
{
    if (items_.size() >= 2)
        sort(0, static_cast<std::ptrdiff_t>(items_.size()) - 1);
    std::vector<std::uint32_t> order;
    order.reserve(items_.size());
    for (const Item& item : items_)
        order.push_back(item.position);
    return order;
}

// The sub-ranges left by a partition are independent, so taking the smaller
// one first (to bound the recursion depth) gives the same result as taking
// the left one first.
void LineSorter::sort(std::ptrdiff_t lo, std::ptrdiff_t hi)
{
    const auto at = [this](std::ptrdiff_t index) -> Item& { return items_[static_cast<std::size_t>(index)]; };
    // The keys' byte order is the name comparison's order.
    const auto less = [](const Item& a, const Item& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.key < b.key;
    };
    while (lo < hi) {
        std::ptrdiff_t i = lo;
        std::ptrdiff_t j = hi;
        std::ptrdiff_t p = lo + (hi - lo) / 2;
        do {
            while (less(at(i), at(p)))
                ++i;
            while (less(at(p), at(j)))
                --j;
            if (i <= j) {
                std::swap(at(i), at(j));
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            sort(lo, j);
            lo = i;
        } else {
            sort(i, hi);
            hi = j;
        }
    }
}

} // namespace varnok
