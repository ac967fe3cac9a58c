// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_order.hpp"

#include <algorithm>
#include <numeric>

namespace varnok {

// Sorts row numbers by count or by name key and leaves the table itself as it is.
std::vector<int> rowOrder(const HistoryTable& table, int column, bool descending)
{
    std::vector<int> order(table.rows.size());
    std::iota(order.begin(), order.end(), 0);
    // With no rows, begin() + 1 below would step past the end.
    if (order.empty())
        return order;
    const auto before = [&](int a, int b) {
        if (column < 0)
            return table.rows[static_cast<std::size_t>(a)].sortKey < table.rows[static_cast<std::size_t>(b)].sortKey;
        const auto countA = table.count(a, column);
        const auto countB = table.count(b, column);
        // Two absent counts tie, and an absent one precedes any present one: 5, absent, 0 sorts to
        // absent, 0, 5 when ascending.
        if (!countA || !countB)
            return !countA && countB;
        return *countA < *countB;
    };
    // Row 0 is the money and stays first.
    if (descending)
        std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) { return before(b, a); });
    else
        std::stable_sort(order.begin() + 1, order.end(), before);
    return order;
}

} // namespace varnok
