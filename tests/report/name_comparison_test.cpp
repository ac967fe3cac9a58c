#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace varnok {
namespace {

using namespace varnok::literals;

TEST(NameComparison, IgnoresLetterCaseButNotAccents)
{
    EXPECT_EQ(names::compare("kard", "KARD"), 0);
    EXPECT_EQ(names::compare("ÁLARC"_cp, "álarc"_cp), 0);
    EXPECT_NE(names::compare("álarc"_cp, "alarc"), 0);
    EXPECT_EQ(names::sortKey("Kard"), names::sortKey("kARD"));
    EXPECT_NE(names::sortKey("kard"), names::sortKey("kárd"_cp));
}

TEST(NameComparison, FollowsTheAlphabetNotByteValues)
{
    EXPECT_LT(names::compare("b", "C"), 0);          // bytes would put "C" first
    EXPECT_LT(names::compare("álarc"_cp, "b"), 0);   // bytes would put "á" last
    EXPECT_LT(names::compare("cukor", "csizma"), 0); // Hungarian: cs is a letter after c
    EXPECT_LT(names::sortKey("a=2"), names::sortKey("b=1"));
}

TEST(NameComparison, KeysOrderAsTheComparison)
{
    const std::string_view words[] = {"alma", "Álom"_cp, "ember", "Ének"_cp, "zsák"_cp, "ZSÁK"_cp, "zab"};
    for (const auto a : words)
        for (const auto b : words) {
            const int byCompare = names::compare(a, b);
            const int byKey = names::sortKey(a).compare(names::sortKey(b));
            EXPECT_EQ(byCompare < 0, byKey < 0) << a << " " << b;
            EXPECT_EQ(byCompare == 0, byKey == 0) << a << " " << b;
        }
}

class LocaleFromEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LocaleFromEnvironment, TakesTheFirstSetVariableWithoutEncoding)
{
    EXPECT_EQ(names::localeFromEnvironment(), "");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(names::localeFromEnvironment(), "de_DE");
    setenv("LC_COLLATE", "hu_HU.ISO-8859-2@euro", 1);
    EXPECT_EQ(names::localeFromEnvironment(), "hu_HU");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(names::localeFromEnvironment(), "");
    setenv("LC_ALL", "POSIX", 1);
    EXPECT_EQ(names::localeFromEnvironment(), "");
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(names::localeFromEnvironment(), "hu_HU");
}

} // namespace
} // namespace varnok
