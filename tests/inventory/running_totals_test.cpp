// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/running_totals.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/whole_number.hpp"
#include "support/lists.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using test::listOf;

struct Count {
    std::string name;
    std::int32_t count;
};

// What the totals stand for: value and setValue for each count in turn.
void oneByOne(TStringList& list, RunningTotals::Sign sign, const std::vector<Count>& counts)
{
    for (const Count& c : counts) {
        const std::int32_t total = countOrZero(list.value(c.name));
        const std::int32_t next =
            sign == RunningTotals::Sign::add ? checkedAdd(total, c.count) : checkedSubtract(total, c.count);
        list.setValue(c.name, writeWholeNumber(next));
    }
}

void withTotals(TStringList& list, RunningTotals::Sign sign, const std::vector<Count>& counts)
{
    RunningTotals totals(list, sign);
    addAndWrite(totals, [&counts](RunningTotals& running) {
        for (const Count& c : counts)
            running.add(c.name, c.count);
    });
}

// Runs both on copies of the same list; each may end in "Integer overflow".
void expectSameAsOneByOne(const std::vector<std::string>& lines, RunningTotals::Sign sign,
                          const std::vector<Count>& counts)
{
    TStringList expected = listOf(lines);
    TStringList actual = listOf(lines);
    std::string expectedError;
    std::string actualError;
    try {
        oneByOne(expected, sign, counts);
    } catch (const Error& error) {
        expectedError = error.message();
    }
    try {
        withTotals(actual, sign, counts);
    } catch (const Error& error) {
        actualError = error.message();
    }
    EXPECT_EQ(actualError, expectedError);
    EXPECT_EQ(linesOf(actual), linesOf(expected));
}

TEST(RunningTotals, WriteWhatCountingOneByOneWrites)
{
    // Spellings of one name that differ in case, a name of its own, a name
    // holding "=", which is never found, and lines the list starts with.
    const std::array<std::string, 6> names = {"kard", "KARD", "Kard", "alma", "a=b", "ital"};
    const std::vector<std::string> start = {"KARD=3", "x", "a=b=1", "ital=-2", "kard=9"};
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<Count> counts(random() % 12);
        for (Count& c : counts) {
            c.name = names[random() % names.size()];
            // Now and then a count near the limits, so that some rounds
            // overflow part way.
            c.count = random() % 10 == 0 ? std::int32_t{2147483647} - static_cast<std::int32_t>(random() % 3)
                                         : static_cast<std::int32_t>(random() % 11) - 5;
        }
        const auto sign = round % 2 == 0 ? RunningTotals::Sign::add : RunningTotals::Sign::subtract;
        SCOPED_TRACE(round);
        expectSameAsOneByOne(round % 3 == 0 ? std::vector<std::string>{} : start, sign, counts);
    }
}

TEST(RunningTotals, AccentedSpellingsAreNamesOfTheirOwn)
{
    expectSameAsOneByOne({}, RunningTotals::Sign::add,
                         {{"kard", 1}, {std::string("kárd"_cp), 2}, {"KARD", 3}, {std::string("KÁRD"_cp), 4}});
}

} // namespace
} // namespace varnok
