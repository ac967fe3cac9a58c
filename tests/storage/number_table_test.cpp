// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/number_table.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// 0 is a value like any other and must not read as absent. Adding 100000 after 5 leaves a wide
// gap, and the numbers inside it, such as 4 and 99999, must still read as absent.
TEST(NumberTable, HoldsTheFirstValueOfEachNumberAddedInAnyOrder)
{
    NumberTable table;
    EXPECT_EQ(table.find(0), NumberTable::absent);
    table.addIfAbsent(5, 50);
    table.addIfAbsent(0, 0);
    table.addIfAbsent(100000, 7);
    table.addIfAbsent(5, 51); // already held: stays 50
    EXPECT_EQ(table.find(5), 50);
    EXPECT_EQ(table.find(0), 0);
    EXPECT_EQ(table.find(100000), 7);
    EXPECT_EQ(table.find(4), NumberTable::absent);
    EXPECT_EQ(table.find(99999), NumberTable::absent);
    EXPECT_EQ(table.find(~0U), NumberTable::absent); // beyond every number held
}

// After clear, 3 counts as new: it takes 31, where a leftover entry would have kept 30.
TEST(NumberTable, ClearForgetsEveryNumber)
{
    NumberTable table;
    table.addIfAbsent(3, 30);
    table.addIfAbsent(1000, 1);
    table.clear();
    EXPECT_EQ(table.find(3), NumberTable::absent);
    EXPECT_EQ(table.find(1000), NumberTable::absent);
    table.addIfAbsent(3, 31);
    EXPECT_EQ(table.find(3), 31);
}

} // namespace
} // namespace varnok
