// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare/kivon.hpp"
#include "report/cp1250.hpp"
#include "report/progress_indicator.hpp"
#include "support/error_of.hpp"
#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using test::listOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Runs kivon on small inventories and checks the lines it lists, the errors it throws and the
// positions it gives the progress bar. Literal name=count entries become string lists, one
// subtraction runs on them, and the result is read back as plain strings. The matchers are
// ordered, so the order of the lines is checked along with their text. A difference stands
// right-aligned in six characters, followed by a blank and the name.
std::vector<std::string> listing(std::initializer_list<std::string_view> minuend,
                                 std::initializer_list<std::string_view> subtracted)
{
    TStringList result;
    RecordingProgress progress;
    kivon(listOf(minuend), listOf(subtracted), result, progress);
    return linesOf(result);
}

TEST(Kivon, NothingDiffersGivesTheSingleNoChangeLine)
{
    EXPECT_THAT(listing({}, {}), ElementsAre("Nincs változás!"_cp));
    // Names match without regard to letter case, so 1 - 1 and 2 - 2 leave nothing to list.
    EXPECT_THAT(listing({"a=1", "B=2"}, {"A=1", "b=2"}), ElementsAre("Nincs változás!"_cp));
}

struct ListingCase {
    const char* description;
    std::vector<std::string> minuend;
    std::vector<std::string> subtracted;
    std::vector<std::string> lines;
    // GoogleTest finds this by argument-dependent lookup and prints the description when a case
    // fails.
    friend void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.description; }
};

class KivonListing : public testing::TestWithParam<ListingCase> {};

TEST_P(KivonListing, Lines)
{
    TStringList result;
    RecordingProgress progress;
    kivon(listOf(GetParam().minuend), listOf(GetParam().subtracted), result, progress);
    EXPECT_THAT(linesOf(result), ElementsAreArray(GetParam().lines));
}

using Lines = std::vector<std::string>;
// -12345 fills the six characters exactly, while 1000000 has seven and pushes its name one place
// right. In the sorting case "ab c" comes before "ab", the reverse of what bare names would give,
// because the entries are compared with their "=" and count.
INSTANTIATE_TEST_SUITE_P(
    Cases, KivonListing,
    testing::Values(
        ListingCase{"only subtracted", Lines{}, Lines{"X=4"}, Lines{"    -4 X"}},
        ListingCase{"only minuend, zero", Lines{"X=0"}, Lines{}, Lines{std::string("Nincs változás!"_cp)}},
        ListingCase{"only minuend, negative", Lines{"X=-3"}, Lines{}, Lines{"    -3 X"}},
        ListingCase{"case differs: minuend's spelling", Lines{"KARD=3"}, Lines{"kard=1"}, Lines{"     2 KARD"}},
        ListingCase{"long differences pushed right", Lines{"a=1000000", "b=-100000"}, Lines{},
                    Lines{"1000000 a", "-100000 b"}},
        ListingCase{"six characters exactly", Lines{"a=-12345", "b=99999"}, Lines{}, Lines{"-12345 a", " 99999 b"}},
        ListingCase{"sorted by whole entry", Lines{"ab=1", "ab c=1"}, Lines{}, Lines{"     1 ab c", "     1 ab"}},
        ListingCase{"mixed", Lines{"arany (50)=120", "kard=2", "pajzs=1"},
                    Lines{"arany (50)=100", "kard=2", std::string("íj=1"_cp)},
                    Lines{"    20 arany (50)", std::string("    -1 íj"_cp), "     1 pajzs"}}));

TEST(Kivon, NameWithEqualsSignEndsInTheConversionError)
{
    // The entry is split at its first equals sign: the name is A and the count text is "B=1",
    // which is no integer.
    EXPECT_EQ(test::errorOf([] { listing({"A=B=1"}, {}); }), "'B=1' is not a valid integer value");
}

TEST(Kivon, DifferenceBeyondThirtyTwoBitsOverflows)
{
    // 2147483647 - (-1) is one above the largest 32-bit value, so the run ends in an error and
    // does not wrap.
    EXPECT_EQ(test::errorOf([] { listing({"X=2147483647"}, {"X=-1"}); }), "Integer overflow");
}

TEST(Kivon, ChangesNeitherInventory)
{
    const TStringList minuend = listOf({"b=1", "a=2"});
    const TStringList subtracted = listOf({"c=1"});
    // The entry put in beforehand must be gone afterwards: kivon replaces what the result list
    // held.
    TStringList result = listOf({"old"});
    RecordingProgress progress;
    kivon(minuend, subtracted, result, progress);
    EXPECT_THAT(linesOf(minuend), ElementsAre("b=1", "a=2"));
    EXPECT_THAT(linesOf(subtracted), ElementsAre("c=1"));
    EXPECT_THAT(linesOf(result), ElementsAre("     2 a", "     1 b", "    -1 c"));
}

std::vector<int> stepsFor(int n)
{
    TStringList minuend;
    for (int i = 0; i < n; ++i)
        minuend.append("item" + std::to_string(i) + "=1");
    TStringList result;
    RecordingProgress progress;
    // With nothing subtracted only the minuend's pass moves the bar, once for each entry.
    kivon(minuend, TStringList(), result, progress);
    return progress.positions;
}

TEST(Kivon, ProgressStepIsFiveTimesIndexOverCountHalfToEven)
{
    EXPECT_THAT(stepsFor(0), IsEmpty());
    EXPECT_THAT(stepsFor(1), ElementsAre(0));
    EXPECT_THAT(stepsFor(2), ElementsAre(0, 2));
    EXPECT_THAT(stepsFor(3), ElementsAre(0, 2, 3));
    // For index i of 10 the step is i / 2: 0.5 gives 0, 1.5 and 2.5 give 2, 3.5 and 4.5 give 4.
    // Rounding halves up would give 1, 2, 3, 4 and 5.
    EXPECT_THAT(stepsFor(10), ElementsAre(0, 0, 1, 2, 2, 2, 3, 4, 4, 4));
    EXPECT_EQ(stepsFor(11).back(), 5);
    EXPECT_EQ(stepsFor(1000).back(), 5);
}

TEST(Kivon, SecondPassStartsWhereTheFirstLeftTheBar)
{
    TStringList minuend;
    TStringList subtracted;
    for (int i = 0; i < 10; ++i) {
        minuend.append("m" + std::to_string(i) + "=1");
        subtracted.append("s" + std::to_string(i) + "=1");
    }
    TStringList result;
    RecordingProgress progress(90);
    kivon(minuend, subtracted, result, progress);
    // The first pass ends at 90 + 4 = 94, not at 95, and the second adds its own steps to that 94,
    // ending at 98.
    EXPECT_THAT(progress.positions, ElementsAre(90, 90, 91, 92, 92, 92, 93, 94, 94, 94, //
                                                94, 94, 95, 96, 96, 96, 97, 98, 98, 98));
}

} // namespace
} // namespace varnok
