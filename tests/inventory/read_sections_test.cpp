// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/read_sections.hpp"
#include "inventory/report_texts.hpp"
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
using testing::IsEmpty;

// Checks how readSections sorts the item lines of a report into what is held and what changed,
// depending on the headings met so far. Lines are cleaned first and may be cut, and the cut-off
// pieces join the report as lines to visit in their turn. Money lines are the exception, as they
// reach the held list in any section or none. Most tests go through readReport and look at the two
// lists; those concerned with the report, the progress or the line numbers call readSections
// themselves.
struct Collected {
    std::vector<std::string> held;
    std::vector<std::string> changes;
};

// The report is taken by value because readSections inserts cut-off pieces into the list it is
// given.
Collected readReport(TStringList report)
{
    TStringList held;
    TStringList changes;
    RecordingProgress progress;
    readSections(report, held, changes, progress);
    return {linesOf(held), linesOf(changes)};
}

const std::string carried(carriedHeading);
const std::string lost(lostHeading);
const std::string gained(gainedHeading);

TEST(ReadSections, CarriedSectionCollectsItemLinesUntilANonDigitLine)
{
    // The category heading and the empty line leave the section open, so "1 pajzs" is still
    // collected; the weight line closes it before "3 late".
    const auto [held, changes] = readReport(listOf(
        {"2 early", carried, "2 kard", "Fegyverek és lövedékek"_cp, "", "1 pajzs", "Összsúly: 12 kg"_cp, "3 late"}));
    EXPECT_THAT(held, ElementsAre("2 kard", "1 pajzs"));
    EXPECT_THAT(changes, IsEmpty());
}

TEST(ReadSections, LostItemsGetAMinusGainedItemsStayAsTheyAre)
{
    const auto [held, changes] =
        readReport(listOf({lost, "1 kard", "<b>2 alma</b>", gained, "3 nyíl"_cp, "Vége"_cp, "4 after"}));
    EXPECT_THAT(held, IsEmpty());
    EXPECT_THAT(changes, ElementsAre("-1 kard", "-2 alma", "3 nyíl"_cp));
}

TEST(ReadSections, ClosingTextsEndSectionsEvenInItemLines)
{
    // Both closing lines start with a digit, yet they end the section and are not collected
    // themselves.
    const auto [held, changes] = readReport(listOf({carried, "1 kard", "2 súly Összsúly: 3"_cp, "3 after", carried,
                                                    "4 x E körben tett lépéseid térképe"_cp, "5 after"}));
    EXPECT_THAT(held, ElementsAre("1 kard"));
    EXPECT_THAT(changes, IsEmpty());
}

TEST(ReadSections, DigitLineWithAHeadingClosesThenOpens)
{
    // The line with "9 " ends the carried section and opens the lost one without becoming an entry
    // in either list.
    const auto [held, changes] = readReport(listOf({carried, "1 kard", "9 " + lost, "2 alma"}));
    EXPECT_THAT(held, ElementsAre("1 kard"));
    EXPECT_THAT(changes, ElementsAre("-2 alma"));
}

TEST(ReadSections, LineWithBothHeadingsCollectsEachLineTwice)
{
    // The two sections can be open together, so one item line gives a lost entry and then a gained
    // one.
    const auto [held, changes] = readReport(listOf({lost + " " + gained, "1 kard"}));
    EXPECT_THAT(changes, ElementsAre("-1 kard", "1 kard"));
}

// Each entry names the file line it came from; the pieces that a "<BR>" or a
// ") " cuts off a line count as that line.
TEST(ReadSections, NotesTheFileLineOfEachEntry)
{
    TStringList report =
        listOf({carried, "1 kard<BR>2 pajzs", "3 ij (jo) 4 tor", "5 nyil", lost, "6 kotel", "Pénz:7 arany"_cp});
    TStringList held;
    TStringList changes;
    RecordingProgress progress;
    EntryLines where;
    readSections(report, held, changes, progress, &where);
    EXPECT_THAT(linesOf(held), ElementsAre("1 kard", "2 pajzs", "3 ij (jo)", "4 tor", "5 nyil", "7 arany (50)"));
    // These are line numbers of the report as passed in, one for each held entry. After two cuts
    // "5 nyil" is the sixth line of the grown list, but its number stays 4.
    EXPECT_THAT(where.held, ElementsAre(2, 2, 3, 3, 4, 7));
    EXPECT_THAT(linesOf(changes), ElementsAre("-6 kotel"));
    EXPECT_THAT(where.changes, ElementsAre(6));
}

TEST(ReadSections, BankItemsReachNeitherList)
{
    // The bank heading closes the carried section and opens none. "5 arany rúd" has the word for
    // gold but no "Pénz:", so it is not a money entry either.
    const auto [held, changes] =
        readReport(listOf({carried, "1 kard", "TÁRGYAID A BANK SZÉFJÉBEN"_cp, "5 arany rúd"_cp, "6 gyűrű"_cp}));
    EXPECT_THAT(held, ElementsAre("1 kard"));
    EXPECT_THAT(changes, IsEmpty());
}

struct MoneyCase {
    std::string line;
    std::string entry;
    friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << testing::PrintToString(c.line); }
};

class MoneyEntries : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyEntries, TakeTheAmountBetweenMoneyAndGold)
{
    EXPECT_THAT(readReport(listOf({GetParam().line})).held, ElementsAre(GetParam().entry));
}

// The amount is the raw text after "Pénz:" up to the next "arany", so a leading blank stays and a
// second "arany" is ignored. If no "arany" follows, the amount is empty and the entry is just "
// arany (50)".
INSTANTIATE_TEST_SUITE_P(Lines, MoneyEntries,
                         testing::Values(MoneyCase{std::string("Pénz:100 arany"_cp), "100 arany (50)"},
                                         MoneyCase{std::string("Pénz: 100 arany"_cp), " 100 arany (50)"},
                                         MoneyCase{std::string("<b>Pénz:</b> 7 arany és 3 arany"_cp), " 7 arany (50)"},
                                         MoneyCase{std::string("Pénz: nincs"_cp), " arany (50)"},
                                         MoneyCase{std::string("5 arany, Pénz: 6"_cp), " arany (50)"}));

TEST(ReadSections, EveryMoneyLineCountsWhateverTheSection)
{
    const auto [held, changes] = readReport(
        listOf({"Pénz:1 arany"_cp, carried, "2 kard", "Pénz:3 arany"_cp, "4 pajzs", lost, "1 x Pénz:5 arany"_cp}));
    // The last line counts twice: as money it gives "5 arany (50)" here, and as an item line of
    // the lost section it also goes into the changes.
    EXPECT_THAT(held, ElementsAre("1 arany (50)", "2 kard", "3 arany (50)", "5 arany (50)"));
    // "4 pajzs" came after a money line had closed the section.
    EXPECT_THAT(changes, ElementsAre("-1 x Pénz:5 arany"_cp));
}

TEST(ReadSections, CutOffRemaindersAreVisitedAndStayInTheReport)
{
    TStringList report = listOf({carried, "1 kard<BR>2 pajzs) 3 alma", "Vége"_cp});
    TStringList held;
    TStringList changes;
    RecordingProgress progress;
    readSections(report, held, changes, progress);
    // The break is cut first, leaving "2 pajzs) 3 alma" as a new line; its own visit then cuts off
    // "3 alma". The report grows from 3 lines to 5 during the walk, so the walk has to follow the
    // growing count.
    EXPECT_THAT(linesOf(held), ElementsAre("1 kard", "2 pajzs)", "3 alma"));
    EXPECT_THAT(linesOf(report),
                ElementsAre(carried, "1 kard<BR>2 pajzs) 3 alma", "2 pajzs) 3 alma", "3 alma", "Vége"_cp));
}

TEST(ReadSections, ProgressMovesByTheShareOfLinesVisited)
{
    TStringList report = listOf({"a", "b", "c", "d"});
    TStringList held;
    TStringList changes;
    RecordingProgress progress(10);
    readSections(report, held, changes, progress);
    // Each position is 10 plus the rounded share of 35: one line of four is 8.75, giving 19, and
    // two are 17.5, giving 28.
    EXPECT_THAT(progress.positions, ElementsAre(19, 28, 36, 45));
}

TEST(ReadSections, ProgressShareIsHeldInExtendedPrecision)
{
    const auto positionsFor = [](int lineCount) {
        TStringList report = listOf(std::vector<std::string>(static_cast<std::size_t>(lineCount), "x"));
        TStringList held;
        TStringList changes;
        RecordingProgress progress;
        readSections(report, held, changes, progress);
        return progress.positions;
    };
    // The exact values here and in the next three checks are 17.5, 10.5, 24.5 and 2.5, each of
    // which goes to the even neighbour.
    EXPECT_EQ(positionsFor(2)[0], 18);
    EXPECT_EQ(positionsFor(10)[2], 10);
    EXPECT_EQ(positionsFor(10)[6], 24);
    EXPECT_EQ(positionsFor(14)[0], 2);
    // The exact value is 29.5, which would round to the even 30. The expected 29 depends on the
    // quotient 59/70 being rounded slightly low before it is multiplied, so reordering the
    // arithmetic or changing its precision can break this.
    EXPECT_EQ(positionsFor(70)[58], 29);
    EXPECT_EQ(positionsFor(140)[117], 29);
    EXPECT_EQ(positionsFor(1), std::vector<int>{35});
}

TEST(ReadSections, ProgressCanGoBackWhenALineIsCut)
{
    TStringList report = listOf({"a", "b", "c) d<BR>e"});
    TStringList held;
    TStringList changes;
    RecordingProgress progress;
    readSections(report, held, changes, progress);
    // The third line's two cuts raise the count from 3 to 5: 3 of 5 is less than 2 of 3.
    EXPECT_THAT(progress.positions, ElementsAre(12, 23, 21, 28, 35));
}

TEST(ReadSections, ReportWithoutLinesIsAListIndexError)
{
    TStringList report;
    TStringList held;
    TStringList changes;
    RecordingProgress progress(10);
    // The error comes before any progress is reported.
    EXPECT_EQ(test::errorOf([&] { readSections(report, held, changes, progress); }), "List index out of bounds (0)");
    EXPECT_THAT(progress.positions, IsEmpty());
}

} // namespace
} // namespace varnok
