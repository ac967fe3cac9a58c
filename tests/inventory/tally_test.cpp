// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/tally.hpp"
#include "report/progress_indicator.hpp"
#include "support/error_of.hpp"
#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnok {
namespace {

using test::linesOf;
using test::listOf;
using testing::ElementsAre;
using testing::IsEmpty;

// Checks tallyInventories, which sums held lines into an end inventory and takes the change lines
// back out of it to get the start inventory. The helper tally() makes the call twice, once in the
// default mode and once with ReadScratch::freed, expects equal inventories, and hands the lists
// back as plain strings for the matchers. Tests that look at progress positions, or at what is
// left after an error, make the call themselves so that they hold the lists and the recorder.
struct Tally {
    std::vector<std::string> end;
    std::vector<std::string> start;
    std::vector<std::string> changes;
};

Tally tally(std::initializer_list<std::string_view> held, std::initializer_list<std::string_view> changes)
{
    TStringList heldLines = listOf(held);
    TStringList changeLines = listOf(changes);
    TStringList start;
    TStringList end;
    RecordingProgress progress;
    tallyInventories(heldLines, changeLines, start, end, progress);
    // In the default mode the held lines must come back untouched. The change lines are left out
    // here because the call rewrites them in place.
    EXPECT_THAT(linesOf(heldLines), testing::ElementsAreArray(linesOf(listOf(held))));

    // Scratch lists freed once read give the same inventories.
    TStringList freedHeld = listOf(held);
    TStringList freedChanges = listOf(changes);
    TStringList freedStart;
    TStringList freedEnd;
    tallyInventories(freedHeld, freedChanges, freedStart, freedEnd, progress, ReadScratch::freed);
    EXPECT_EQ(linesOf(freedEnd), linesOf(end));
    EXPECT_EQ(linesOf(freedStart), linesOf(start));
    // Counts cannot be negative, so a sum of zero means that both lists were emptied.
    EXPECT_EQ(freedHeld.count() + freedChanges.count(), 0);
    // The order follows the fields of Tally: end comes before start, the reverse of the call's
    // arguments.
    return {linesOf(end), linesOf(start), linesOf(changeLines)};
}

TEST(Tally, NothingHeldNothingChangedStillMovesTheBar)
{
    TStringList held;
    TStringList changes;
    TStringList start;
    TStringList end;
    // Starting at 45, steps of 1, 1 and 3 give 46, 47 and 50. The starting position itself is not
    // recorded.
    RecordingProgress progress(45);
    tallyInventories(held, changes, start, end, progress);
    EXPECT_THAT(linesOf(end), IsEmpty());
    EXPECT_THAT(linesOf(start), IsEmpty());
    EXPECT_THAT(progress.positions, ElementsAre(46, 47, 50));
}

TEST(Tally, HeldEntriesOfOneNameAreSummed)
{
    const Tally result = tally({"2 X", "3 X", "1 alma"}, {});
    // Byte order would put "X" (0x58) before "alma" (0x61), so this also shows that the list is
    // sorted by collation.
    EXPECT_THAT(result.end, ElementsAre("alma=1", "X=5"));
    EXPECT_THAT(result.start, ElementsAre("alma=1", "X=5"));
}

TEST(Tally, NamesDifferingInCaseAreOneItemSpeltAsTheLaterWritesIt)
{
    EXPECT_THAT(tally({"2 kard", "3 KARD"}, {}).end, ElementsAre("KARD=5"));
}

TEST(Tally, MoneyEntriesAreSummedUnderTheMoneyItem)
{
    // The count ends at the first blank, so "arany (50)" is the name and 100 + 50 = 150 its total.
    EXPECT_THAT(tally({"100 arany (50)", "50 arany (50)"}, {}).end, ElementsAre("arany (50)=150"));
}

struct StartCase {
    const char* description;
    std::vector<std::string> held;
    std::vector<std::string> changes;
    std::vector<std::string> start;
    // GoogleTest calls this to name the case in its output, where it would otherwise dump the
    // object's bytes.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.description; }
};

class StartOfTurn : public testing::TestWithParam<StartCase> {};

TEST_P(StartOfTurn, TakesEachChangeBackOut)
{
    TStringList held = listOf(GetParam().held);
    TStringList changes = listOf(GetParam().changes);
    TStringList start;
    TStringList end;
    RecordingProgress progress;
    tallyInventories(held, changes, start, end, progress);
    EXPECT_THAT(linesOf(start), testing::ElementsAreArray(GetParam().start));
}

using Lines = std::vector<std::string>;
// The expected start is the held count minus the signed changes: 5 held with -1 and 2 gives 5 + 1
// - 2 = 4. A result of zero keeps its entry, and one below zero is stored as it is.
INSTANTIATE_TEST_SUITE_P(Cases, StartOfTurn,
                         testing::Values(StartCase{"lost, not carried", Lines{}, Lines{"-2 X"}, Lines{"X=2"}},
                                         StartCase{"gained, not carried", Lines{}, Lines{"3 X"}, Lines{"X=-3"}},
                                         StartCase{"gained all carried", Lines{"5 X"}, Lines{"5 X"}, Lines{"X=0"}},
                                         StartCase{"gained twice", Lines{"5 X"}, Lines{"1 X", "1 X"}, Lines{"X=3"}},
                                         StartCase{"lost twice", Lines{"5 X"}, Lines{"-1 X", "-1 X"}, Lines{"X=7"}},
                                         StartCase{"lost and gained", Lines{"5 X"}, Lines{"-1 X", "2 X"}, Lines{"X=4"}},
                                         StartCase{"gained 1 and 2", Lines{"5 X"}, Lines{"1 X", "2 X"}, Lines{"X=2"}},
                                         StartCase{"appended names take their sorted places", Lines{"1 b", "1 d"},
                                                   Lines{"-1 c", "2 a"}, Lines{"a=-2", "b=1", "c=1", "d=1"}},
                                         StartCase{"change spelt otherwise rewrites the name", Lines{"5 kard"},
                                                   Lines{"-1 KARD"}, Lines{"KARD=6"}},
                                         StartCase{"count with 300 leading zeros", Lines{"5 X"},
                                                   Lines{"-" + std::string(300, '0') + "2 X"}, Lines{"X=7"}}));

TEST(Tally, ChangeEntriesAreRewrittenAsNameEqualsCountAndSorted)
{
    // The name is what follows the first blank, further blanks included, and the count keeps its
    // written form.
    EXPECT_THAT(tally({}, {"-1 X", "2 alma", "-007 b c"}).changes, ElementsAre("alma=2", "b c=-007", "X=-1"));
}

TEST(Tally, HeldNameWithEqualsSignIsNeverSummed)
{
    // A stored entry is split at its first "=", so "a=b=1" answers to "a" and not to "a=b"; the
    // second line finds no match and is appended.
    EXPECT_THAT(tally({"1 a=b", "1 a=b"}, {}).end, ElementsAre("a=b=1", "a=b=1"));
}

TEST(Tally, CountsThatAreNoNumbersFail)
{
    EXPECT_EQ(test::errorOf([] { tally({"abc X"}, {}); }), "'abc' is not a valid integer value");
    // A line without a blank is taken as a name with an empty count. The leading blank in the next
    // case has the same effect.
    EXPECT_EQ(test::errorOf([] { tally({"X"}, {}); }), "'' is not a valid integer value");
    EXPECT_EQ(test::errorOf([] { tally({" arany (50)"}, {}); }), "'' is not a valid integer value");
    EXPECT_EQ(test::errorOf([] { tally({}, {"-x Y"}); }), "'-x' is not a valid integer value");
    EXPECT_EQ(test::errorOf([] { tally({}, {"Y"}); }), "'' is not a valid integer value");
}

TEST(Tally, SumsBeyondThirtyTwoBitsOverflow)
{
    EXPECT_EQ(test::errorOf([] { tally({"2147483647 X", "1 X"}, {}); }), "Integer overflow");
    // The count itself fits in 32 bits; taking it out of nothing gives 0 + 2147483648, one more
    // than the range holds.
    EXPECT_EQ(test::errorOf([] { tally({}, {"-2147483648 X"}); }), "Integer overflow");
}

TEST(Tally, ErrorLeavesWhatWasBuiltAndTheBarWhereItWas)
{
    TStringList held = listOf({"1 a", "x b"});
    TStringList changes;
    TStringList start;
    TStringList end;
    RecordingProgress progress(45);
    EXPECT_EQ(test::errorOf([&] { tallyInventories(held, changes, start, end, progress); }),
              "'x' is not a valid integer value");
    // The line before the bad one is already summed. The first bar step comes after the held
    // lines, so none was recorded.
    EXPECT_THAT(linesOf(end), ElementsAre("a=1"));
    EXPECT_THAT(progress.positions, IsEmpty());
}

} // namespace
} // namespace varnok
