// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_order.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;

HistoryRow row(std::string_view name, std::vector<HistoryCell> cells)
{
    return HistoryRow{std::string(name), std::move(cells), nameSortKey(name)};
}

// Money, then four items: equal counts, an absent count, names out of order.
HistoryTable table()
{
    HistoryTable made;
    made.columns = {{ColumnKind::report, 1, 1, "A_1.htm", {}}, {ColumnKind::report, 2, 2, "A_2.htm", {}}};
    made.rows = {row("arany (50)", {{0, 1}, {1, 1}}), row("zsák"_cp, {{0, 5}, {1, 2}}), row("alma", {{0, 2}}),
                 row("kard", {{0, 5}, {1, 9}}), row("íj"_cp, {{1, 2}})};
    return made;
}

TEST(HistoryOrder, TheMoneyFirstThenByTheColumnKeepingTiesInTableOrder)
{
    const HistoryTable rows = table();
    EXPECT_THAT(rowOrder(rows, 0, false), ElementsAre(0, 4, 2, 1, 3)); // absent lowest; 5 and 5 as in the table
    EXPECT_THAT(rowOrder(rows, 0, true), ElementsAre(0, 1, 3, 2, 4));
    EXPECT_THAT(rowOrder(rows, 1, false), ElementsAre(0, 2, 1, 4, 3));
    EXPECT_THAT(rowOrder(rows, -1, false), ElementsAre(0, 2, 4, 3, 1)); // alma, íj, kard, zsák
    EXPECT_THAT(rowOrder(rows, -1, true), ElementsAre(0, 1, 3, 4, 2));
    EXPECT_THAT(rowOrder(HistoryTable{}, 0, false), testing::IsEmpty());
}

} // namespace
} // namespace varnok
