// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;

// Checks the comparison and the sort key together, because both must treat the same spellings as
// one name.
TEST(NameComparison, IgnoresLetterCaseButNotAccents)
{
    EXPECT_EQ(compareNames("kard", "KARD"), 0);
    EXPECT_EQ(compareNames("ÁLARC"_cp, "álarc"_cp), 0);
    EXPECT_NE(compareNames("álarc"_cp, "alarc"), 0);
    EXPECT_EQ(nameSortKey("Kard"), nameSortKey("kARD"));
    EXPECT_NE(nameSortKey("kard"), nameSortKey("kárd"_cp));
}

TEST(NameComparison, FollowsTheAlphabetNotByteValues)
{
    EXPECT_LT(compareNames("b", "C"), 0);          // bytes would put "C" first
    EXPECT_LT(compareNames("álarc"_cp, "b"), 0);   // bytes would put "á" last
    // By bytes "csizma" would come first, since "s" is below "u". Taken as one letter, "cs" sorts
    // after every word that begins with a plain "c".
    EXPECT_LT(compareNames("cukor", "csizma"), 0); // Hungarian: cs is a letter after c
    EXPECT_LT(nameSortKey("a=2"), nameSortKey("b=1"));
}

// Compares each word with every word, itself included, so both directions and equality are
// covered. Only the sign and the zero are checked, as the two results may differ in size.
TEST(NameComparison, KeysOrderAsTheComparison)
{
    const std::string_view words[] = {"alma", "Álom"_cp, "ember", "Ének"_cp, "zsák"_cp, "ZSÁK"_cp, "zab"};
    for (const auto a : words)
        for (const auto b : words) {
            const int byCompare = compareNames(a, b);
            const int byKey = nameSortKey(a).compare(nameSortKey(b));
            EXPECT_EQ(byCompare < 0, byKey < 0) << a << " " << b;
            EXPECT_EQ(byCompare == 0, byKey == 0) << a << " " << b;
        }
}

TEST(NameComparison, NumbersSpellingsOfOneNameAlikeAmongManyNames)
{
    // Enough names that the numbering grows many times; each name's other
    // spelling comes much later, when its first spelling is long numbered.
    constexpr int count = 20000;
    std::vector<NameId> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(nameIdOf("kard" + std::to_string(i)));
    for (int i = 0; i < count; ++i) {
        // Fatal, so that a broken numbering stops at the first wrong name instead of reporting
        // thousands.
        ASSERT_EQ(nameIdOf("KARD" + std::to_string(i)), ids[i]) << i;
        // The accented name is a different name and takes a new number, so the numbering goes on
        // growing to 40000 names while the earlier numbers are checked.
        ASSERT_NE(nameIdOf(std::string("kárd"_cp) + std::to_string(i)), ids[i]) << i;
    }
    // Sorting brings equal numbers side by side, where adjacent_find would see them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()); // different names, different numbers
}

// Starts each test with the three locale variables unset and puts the user's own values back
// afterwards.
class LocaleFromEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // An unset variable is kept as nullopt, apart from one set to an empty text.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // GoogleTest calls this even after a fatal failure in the test body, so changed variables do
    // not reach later tests.
    void TearDown() override
    {
        for (const auto& [name, value] : saved_)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    // The names are string literals, so the bare pointers stay valid for the whole run.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The variables are set from the weakest to the strongest, LANG, LC_COLLATE, LC_ALL, so each step
// shows the new one taking over from those before it.
TEST_F(LocaleFromEnvironment, TakesTheFirstSetVariableWithoutEncoding)
{
    EXPECT_EQ(localeFromEnvironment(), "");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(localeFromEnvironment(), "de_DE");
    setenv("LC_COLLATE", "hu_HU.ISO-8859-2@euro", 1);
    EXPECT_EQ(localeFromEnvironment(), "hu_HU");
    // "C" and "POSIX" name no language and give an empty locale; they do not fall back to
    // LC_COLLATE, which is still set.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(localeFromEnvironment(), "");
    setenv("LC_ALL", "POSIX", 1);
    EXPECT_EQ(localeFromEnvironment(), "");
    // A variable set to an empty text counts as unset, so LC_COLLATE decides again.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(localeFromEnvironment(), "hu_HU");
}

} // namespace
} // namespace varnok
