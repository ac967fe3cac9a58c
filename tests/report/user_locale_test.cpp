// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/user_locale.hpp"
#include "support/environment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnok {
namespace {

// The environment belongs to the whole process, so the fixture starts each test with the three
// variables unset and puts the old values back for the tests that follow.
class LocaleFromEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
            const char* value = std::getenv(name);
            // The value is copied because the pointer from getenv may not outlive a later change
            // to the environment. An empty optional keeps "not set" apart from "set to empty".
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            test::unsetEnvironment(name);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_)
            value ? test::setEnvironment(name, value->c_str()) : test::unsetEnvironment(name);
    }

private:
    // The names are string literals, so the bare pointers stay valid until TearDown.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Each step sets a stronger variable over the ones already there: LANG, then LC_COLLATE, then
// LC_ALL. What follows the dot, encoding and modifier alike, is cut off.
TEST_F(LocaleFromEnvironment, TakesTheFirstSetVariableWithoutEncoding)
{
    EXPECT_EQ(localeFromEnvironment(), "");
    test::setEnvironment("LANG", "de_DE.UTF-8");
    EXPECT_EQ(localeFromEnvironment(), "de_DE");
    test::setEnvironment("LC_COLLATE", "hu_HU.ISO-8859-2@euro");
    EXPECT_EQ(localeFromEnvironment(), "hu_HU");
    test::setEnvironment("LC_ALL", "C");
    // C and POSIX settle the matter with an empty locale: the search does not go on to hu_HU.
    EXPECT_EQ(localeFromEnvironment(), "");
    test::setEnvironment("LC_ALL", "POSIX");
    EXPECT_EQ(localeFromEnvironment(), "");
    // An empty variable counts as not set, unlike C, so LC_COLLATE decides again.
    test::setEnvironment("LC_ALL", "");
    EXPECT_EQ(localeFromEnvironment(), "hu_HU");
}

struct WindowsNameCase {
    const char* windowsName;
    const char* icuLocale;
};

class WindowsLocaleName : public testing::TestWithParam<WindowsNameCase> {};

TEST_P(WindowsLocaleName, BecomesTheIcuLocale)
{
    EXPECT_EQ(icuLocaleOfWindowsName(GetParam().windowsName), GetParam().icuLocale);
}

// Hyphens become underscores, and a known sort order after the underscore becomes ICU's collation
// keyword. An order without an ICU counterpart is dropped and the locale kept.
INSTANTIATE_TEST_SUITE_P(Names, WindowsLocaleName,
                         testing::Values(WindowsNameCase{"hu-HU", "hu_HU"}, WindowsNameCase{"en-US", "en_US"},
                                         WindowsNameCase{"hu", "hu"}, WindowsNameCase{"sr-Latn-RS", "sr_Latn_RS"},
                                         WindowsNameCase{"de-DE_phoneb", "de_DE@collation=phonebook"},
                                         WindowsNameCase{"es-ES_tradnl", "es_ES@collation=traditional"},
                                         WindowsNameCase{"hu-HU_technl", "hu_HU"}, // ICU has no such order
                                         WindowsNameCase{"", ""}),                 // the invariant locale
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a case's
                             // name, and no empty one. So de-DE_phoneb runs as dexDExphoneb, and
                             // the empty name needs a word of its own.
                             std::string name = info.param.windowsName;
                             for (char& c : name)
                                 if (c == '-' || c == '_')
                                     c = 'x';
                             return name.empty() ? std::string("Invariant") : name;
                         });

// The locale the comparison falls back to when no test pins it: the
// environment's, except on Windows, which takes the user's from its settings
// and sets no LC_ALL or LANG.
TEST_F(LocaleFromEnvironment, DecidesTheUsersLocaleOutsideWindowsOnly)
{
    // Read while the fixture holds all three variables unset, so it is the locale that Windows
    // must still report after LC_ALL is set.
    const std::string beforehand = userComparisonLocale();
    test::setEnvironment("LC_ALL", "de_AT.UTF-8");
#ifdef _WIN32
    EXPECT_EQ(userComparisonLocale(), beforehand);
#else
    EXPECT_EQ(userComparisonLocale(), "de_AT");
#endif
}

} // namespace
} // namespace varnok
