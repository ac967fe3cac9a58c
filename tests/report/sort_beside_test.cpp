// A sort on a second thread must leave the list as a sort on this one does.
// Run under ThreadSanitizer by the tsan preset.
#include "report/sort_beside.hpp"
#include "support/lists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnok {
namespace {

using test::linesOf;
using test::listOf;

std::vector<std::string> entries(int count)
{
    // Names equal but for case, so the quicksort's own steps place them.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back((i % 2 == 0 ? "Kard" : "kard") + std::to_string(i * 7 % 97) + "=" + std::to_string(i % 5));
    return lines;
}

TEST(SortBeside, SortsShortAndLongListsAsSortDoes)
{
    for (const int count : {0, 5, 3000}) {
        SCOPED_TRACE(count);
        TStringList expected = listOf(entries(count));
        expected.sort();
        TStringList list = listOf(entries(count));
        SortKeyMemo memo;
        sortBeside(list, &memo).join();
        EXPECT_EQ(linesOf(list), linesOf(expected));
        // The keys it kept serve a later sort on this thread.
        TStringList again = listOf(entries(count));
        again.sort(&memo);
        EXPECT_EQ(linesOf(again), linesOf(expected));
    }
}

TEST(SortWithKeysOnTwoThreads, SortsShortAndLongListsAsSortDoes)
{
    // 9000 lines: repeated texts in both halves, names equal but for case.
    for (const int count : {1, 5, 9000}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines = entries(count);
        for (int i = 0; i < count; i += 3)
            lines[static_cast<std::size_t>(i)] = "ital=1";
        TStringList expected = listOf(lines);
        expected.sort();
        TStringList list = listOf(lines);
        list.sortWithKeysOnTwoThreads();
        EXPECT_EQ(linesOf(list), linesOf(expected));
    }
}

} // namespace
} // namespace varnok
