// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long inventories: thousands of names, spelt in other letter case in the
// other inventory, many of them in one inventory only.
#include "compare/kivon.hpp"
#include "report/progress_indicator.hpp"
#include "support/error_of.hpp"
#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace varnok {
namespace {

using test::linesOf;
using testing::UnorderedElementsAreArray;

constexpr int names = 6000;

std::string listingLine(int difference, const std::string& name)
{
    char field[16];
    std::snprintf(field, sizeof field, "%6d", difference);
    return field + (" " + name);
}

// Item i: counts i % 7 and i % 5, held by the minuend when i % 3 != 0 and by
// the subtracted inventory when i % 4 != 0, spelt in upper case there.
struct LongInventories {
    TStringList minuend;
    TStringList subtracted;
    std::vector<std::string> listing;

    LongInventories()
    {
        for (int i = 0; i < names; ++i) {
            const std::string name = "item" + std::to_string(i);
            const bool inMinuend = i % 3 != 0;
            const bool inSubtracted = i % 4 != 0;
            const int own = inMinuend ? i % 7 : 0;
            const int others = inSubtracted ? i % 5 : 0;
            if (inMinuend)
                minuend.append(name + "=" + std::to_string(own));
            if (inSubtracted)
                subtracted.append("ITEM" + std::to_string(i) + "=" + std::to_string(others));
            // A name in both inventories is spelt as in the minuend, walked last.
            if (own != others)
                listing.push_back(listingLine(own - others, inMinuend ? name : "ITEM" + std::to_string(i)));
        }
    }
};

TEST(KivonLong, BothPassesGiveEveryDifferenceOnce)
{
    const LongInventories inventories;
    TStringList result;
    RecordingProgress progress;
    kivon(inventories.minuend, inventories.subtracted, result, progress);
    EXPECT_THAT(linesOf(result), UnorderedElementsAreArray(inventories.listing));
    EXPECT_EQ(progress.positions.size(),
              static_cast<std::size_t>(inventories.minuend.count() + inventories.subtracted.count()));
    EXPECT_EQ(progress.positions.back(), 10);
}

// A count that is no number stops its pass at its line, whichever thread
// worked that pass out: the bar stands where that line would have moved it.
TEST(KivonLong, ABadCountStopsAtItsLine)
{
    struct Case {
        bool inMinuend;
        int line;
        std::size_t positionsBeforeError;
    };
    LongInventories inventories;
    const int subtractedCount = inventories.subtracted.count();
    for (const Case& c : {Case{false, 10, 10}, Case{true, 2500, static_cast<std::size_t>(subtractedCount) + 2500}}) {
        SCOPED_TRACE(c.inMinuend ? "minuend" : "subtracted");
        TStringList minuend = inventories.minuend;
        TStringList subtracted = inventories.subtracted;
        (c.inMinuend ? minuend : subtracted).replace(c.line, "broken=x");
        TStringList result;
        RecordingProgress progress;
        EXPECT_EQ(test::errorOf([&] { kivon(minuend, subtracted, result, progress); }),
                  "'x' is not a valid integer value");
        EXPECT_EQ(progress.positions.size(), c.positionsBeforeError);
    }
}

} // namespace
} // namespace varnok
