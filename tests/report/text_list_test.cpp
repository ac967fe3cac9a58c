// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/error.hpp"
#include "report/name_comparison.hpp"
#include "report/tally_entry.hpp"
#include "report/text_list.hpp"

#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace varnok {
namespace {

using test::linesOf;
using testing::ElementsAre;

TStringList listOf(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines)
        list.append(line);
    return list;
}

// FAIL returns from this helper only, so the calling test goes on to its next check. The message
// must hold the index as the caller gave it, negative ones too: -1 gives "List index out of bounds
// (-1)".
void expectIndexError(const std::function<void()>& operation, int index)
{
    try {
        operation();
        FAIL() << "no error for index " << index;
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
}

TEST(TextList, ListOperationsKeepOrder)
{
    TStringList list;
    EXPECT_EQ(list.append("b"), 0);
    EXPECT_EQ(list.append("d"), 1);
    list.insert(0, "a");
    list.insert(2, "c");
    // The list holds four lines here, so index 4 is the place just past the end, where an insert
    // is allowed.
    list.insert(4, "e");
    EXPECT_THAT(linesOf(list), ElementsAre("a", "b", "c", "d", "e"));
    list.replace(1, "B");
    list.remove(3);
    EXPECT_THAT(linesOf(list), ElementsAre("a", "B", "c", "e"));
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(TextList, ManyInsertsNearOnePlaceKeepEveryLineInOrder)
{
    TStringList list;
    for (int i = 0; i < 100; ++i)
        list.append(std::to_string(i * 2));
    // Insert an odd number after every even one, walking forward as the report pass does.
    for (int i = 0; i < list.count(); i += 2)
        list.insert(i + 1, std::to_string(std::stoi(std::string(list.at(i))) + 1));
    ASSERT_EQ(list.count(), 200);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(list.at(i), std::to_string(i));
    list.remove(0);
    // The first removal moved every line down by one, so index 198 is now the last line, "199".
    list.remove(198);
    EXPECT_EQ(list.at(0), "1");
    EXPECT_EQ(list.at(197), "198");
}

TEST(TextList, IndexErrorsNameTheIndexAndChangeNothing)
{
    TStringList list = listOf({"a"});
    expectIndexError([&] { (void)list.at(1); }, 1);
    expectIndexError([&] { (void)list.at(-1); }, -1);
    // With one line, 1 is still a valid place to insert and 2 is the first that is not; replace
    // and remove need an existing line, so 1 already fails for them.
    expectIndexError([&] { list.insert(2, "x"); }, 2);
    expectIndexError([&] { list.replace(1, "x"); }, 1);
    expectIndexError([&] { list.remove(5); }, 5);
    TStringList empty;
    expectIndexError([&] { (void)empty.at(0); }, 0);
    EXPECT_THAT(linesOf(list), ElementsAre("a"));
}

TEST(ValueLookup, FindsTheFirstLineWhoseNameComparesEqual)
{
    EXPECT_EQ(listOf({"Kard=3"}).value("kard"), "3");
    EXPECT_EQ(listOf({"A=1", "a=2"}).value("a"), "1");
    // The name ends at the first "=", and later ones belong to the value.
    EXPECT_EQ(listOf({"x=a=b"}).value("x"), "a=b");
    // Case is ignored but accents are not: the first line is passed over.
    EXPECT_EQ(listOf({"álarc=1", "alarc=2"}).value("alarc"), "2");
}

TEST(ValueLookup, GivesTheEmptyTextWhenNothingMatches)
{
    EXPECT_EQ(TStringList().value("a"), "");
    EXPECT_EQ(listOf({"a", "b=1"}).value("a"), "");
    // An empty value reads the same as a missing name, so callers cannot tell the two apart.
    EXPECT_EQ(listOf({"x="}).value("x"), "");
    // The stored name is "a", as it ends at the first "=", so a searched name that holds "=" finds
    // nothing.
    EXPECT_EQ(listOf({"a=b=1"}).value("a=b"), "");
}

// Names that compare equal at different lengths: the value is what follows
// the stored line's own "=", whatever the length of the searched name.
TEST(ValueLookup, ValueFollowsTheStoredNamesEqualsSign)
{
    // The stored name has five bytes and the searched one four: cutting the line by the searched
    // length would give "=5".
    EXPECT_EQ(listOf({"ka\xADrd=5"}).value("kard"), "5"); // a soft hyphen is ignored
    EXPECT_EQ(listOf({"ka\x01rd=6"}).value("kard"), "6"); // so is a control character
    EXPECT_EQ(listOf({"ccs=3"}).value("CSCS"), "3");      // Hungarian: ccs is cs doubled
    EXPECT_EQ(listOf({"cscs=4"}).value("ccs"), "4");
}

TEST(ValueUpdate, RewritesTheFirstMatchInPlaceWithTheCallersSpelling)
{
    TStringList list = listOf({"A=1", "a=2"});
    // The whole line is written anew, so "A=1" becomes "a=5"; the later line of the same name
    // keeps its value.
    list.setValue("a", "5");
    EXPECT_THAT(linesOf(list), ElementsAre("a=5", "a=2"));
    list.setValue("b", "7");
    EXPECT_THAT(linesOf(list), ElementsAre("a=5", "a=2", "b=7"));
}

TEST(ValueUpdate, EmptyValueRemovesTheFirstMatchOnly)
{
    TStringList list = listOf({"x=1", "y=2", "X=3"});
    list.setValue("x", "");
    EXPECT_THAT(linesOf(list), ElementsAre("y=2", "X=3"));
    list.setValue("absent", "");
    EXPECT_THAT(linesOf(list), ElementsAre("y=2", "X=3"));
    // With "x=1" gone, the later "X=3" is now the first match.
    EXPECT_EQ(list.value("x"), "3");
}

TEST(ValueUpdate, NameHoldingEqualsSignAppendsEachTime)
{
    TStringList list;
    list.setValue("a=b", "1");
    // The line added before has the name "a", so the lookup of "a=b" misses it and a second line
    // is appended.
    list.setValue("a=b", "1");
    EXPECT_THAT(linesOf(list), ElementsAre("a=b=1", "a=b=1"));
}

TEST(ValueLookup, StaysRightThroughEveryKindOfChange)
{
    TStringList list = listOf({"b=1", "a=2", "B=3"});
    // Lookups stand between the changes so that anything the list remembers from one lookup is out
    // of date at the next unless the change updates it.
    EXPECT_EQ(list.value("B"), "1");
    list.replace(0, "c=9");
    EXPECT_EQ(list.value("b"), "3");
    EXPECT_EQ(list.value("C"), "9");
    list.insert(0, "b=0");
    EXPECT_EQ(list.value("b"), "0");
    list.remove(0);
    EXPECT_EQ(list.value("b"), "3");
    list.replace(2, "formatted line");
    EXPECT_EQ(list.value("b"), "");
    list.append("b=4");
    EXPECT_EQ(list.value("b"), "4");
    list.sort();
    EXPECT_THAT(linesOf(list), ElementsAre("a=2", "b=4", "c=9", "formatted line"));
    EXPECT_EQ(list.value("B"), "4");
    list.clear();
    EXPECT_EQ(list.value("b"), "");
}

// kivon walks one list and looks each line's name up in others by its
// number: that must find what the spelling finds, for lines without "=" too.
TEST(ValueLookup, NumberedNameFindsWhatItsSpellingFinds)
{
    const TStringList walked = listOf({"Kard=1", "pajzs", "kard=2"});
    TStringList other = listOf({"KARD=5", "pajzs=7"});
    for (int i = 0; i < walked.count(); ++i) {
        // The number comes from one list and is used in another, so a name's number must mean the
        // same in every list.
        const TStringList::NumberedName name = walked.numberedNameAt(i);
        EXPECT_EQ(name.name, splitEntry(walked.at(i)).name);
        EXPECT_EQ(walked.value(name), walked.value(name.name)) << i;
        EXPECT_EQ(other.value(name), other.value(name.name)) << i;
    }
    other.setValue(walked.numberedNameAt(2), "9");
    other.setValue(walked.numberedNameAt(1), "3");
    other.append("ij=1");
    // An empty value removes the match here too: "pajzs=3" goes, and "ij=1" moves up.
    other.setValue(walked.numberedNameAt(1), "");
    EXPECT_THAT(linesOf(other), ElementsAre("kard=9", "ij=1"));
}

// The numbering of names starts afresh (as it does after very many names);
// lists that were built before must not take their old numbers for new ones.
TEST(ValueLookup, StaysRightWhenNameNumbersAreHandedOutAnew)
{
    TStringList list = listOf({"alma=1", "korte=2"});
    TStringList copy;
    copy.assign(list);
    // These lookups make both lists work with the old numbers before the numbering starts afresh.
    EXPECT_EQ(list.value("ALMA"), "1");
    EXPECT_EQ(copy.value("korte"), "2");

    useComparisonLocale("hu_HU");
    // Numbered in the opposite order now, so stale numbers would swap them.
    EXPECT_EQ(TStringList().value("korte"), "");
    EXPECT_EQ(TStringList().value("alma"), "");

    EXPECT_EQ(list.value("alma"), "1");
    EXPECT_EQ(list.value("korte"), "2");
    // The first use of the copy since then is a write: with stale numbers "KORTE" could match the
    // line of "alma" and overwrite it.
    copy.setValue("KORTE", "5");
    EXPECT_THAT(linesOf(copy), ElementsAre("alma=1", "KORTE=5"));
    list.append("szilva=3");
    EXPECT_EQ(list.value("Szilva"), "3");
}

TEST(Sort, ComparesWholeLinesByTheNameComparison)
{
    // The literal is split after "\xC1" because the hex escape would otherwise take in the "b" and
    // "e" as digits. By bytes, "C=0" would come first and the 0xC1 line last; the name comparison
    // puts Á between a and b, and C after b.
    TStringList list = listOf({"b=1", "a=2",
                               "\xC1"
                               "bel=1",
                               "C=0"});
    list.sort();
    EXPECT_THAT(linesOf(list), ElementsAre("a=2",
                                           "\xC1"
                                           "bel=1",
                                           "b=1", "C=0"));
}

// Lines that compare equal end where the partitioning steps put them.
TEST(Sort, OrderOfEqualLinesFollowsThePartitionSteps)
{
    // Two equal lines come out swapped, where a stable sort would leave them, so replacing the
    // algorithm, even by another correct sort, changes these results.
    TStringList two = listOf({"kard=1", "KARD=1"});
    two.sort();
    EXPECT_THAT(linesOf(two), ElementsAre("KARD=1", "kard=1"));

    TStringList three = listOf({"ab", "AB", "Ab"});
    three.sort();
    EXPECT_THAT(linesOf(three), ElementsAre("Ab", "AB", "ab"));

    // A stable sort would give "A", "a", "b" here.
    TStringList mixed = listOf({"b", "A", "a"});
    mixed.sort();
    EXPECT_THAT(linesOf(mixed), ElementsAre("a", "A", "b"));
}

TEST(Sort, ListsOfFewerThanTwoLinesStayAsTheyAre)
{
    TStringList empty;
    empty.sort();
    EXPECT_EQ(empty.count(), 0);
    TStringList one = listOf({"x"});
    one.sort();
    EXPECT_THAT(linesOf(one), ElementsAre("x"));
}

TEST(Sort, SortsLargeListsWithManyDuplicates)
{
    // The fixed seed gives the same numbers on every run. At most 900 different texts (300 names
    // by 3 values) fill 5000 lines, so many must repeat.
    std::mt19937 random(7);
    TStringList list;
    for (int i = 0; i < 5000; ++i)
        list.append("item" + std::to_string(random() % 300) + "=" + std::to_string(random() % 3));
    list.sort();
    for (int i = 1; i < list.count(); ++i)
        ASSERT_LE(compareNames(list.at(i - 1), list.at(i)), 0) << i;
}

TEST(TextList, AssignCopiesEveryLine)
{
    TStringList source = listOf({"a=1", "", "b"});
    TStringList target = listOf({"old"});
    target.assign(source);
    // Changing the source afterwards must not show in the target, even if the two share bytes.
    source.replace(0, "changed");
    EXPECT_THAT(linesOf(target), ElementsAre("a=1", "", "b"));
    EXPECT_EQ(target.value("A"), "1");
}

TEST(TextList, InsertPieceOfSharesAnotherLinesBytes)
{
    TStringList list = listOf({"head<BR>tail"});
    list.insertPieceOf(1, 0, 8, 4);
    EXPECT_THAT(linesOf(list), ElementsAre("head<BR>tail", "tail"));
    // The piece must keep the shared bytes alive after the line they came from is replaced.
    list.replace(0, "x");
    EXPECT_EQ(list.at(1), "tail");
}

} // namespace
} // namespace varnok
