// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/qt_text.hpp"
#include "report/cp1250.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

// The window takes code page 1250 text through toQString only: neither UTF-8
// text nor a string literal (UTF-8 source bytes) passes for it.
namespace varnok {
namespace {

using namespace varnok::literals;

template <class Text>
constexpr bool shownInTheWindow = requires(Text text)
{
    toQString(text);
};

static_assert(shownInTheWindow<std::string> && shownInTheWindow<std::string_view>);
static_assert(!shownInTheWindow<const char (&)[7]>);
static_assert(!shownInTheWindow<std::u8string> && !shownInTheWindow<std::u8string_view>);
static_assert(std::is_same_v<decltype(fromQString(QString())), std::string>);

TEST(QtText, CarriesCodePage1250BothWays)
{
    EXPECT_EQ(toQString("Előző forduló"_cp), QStringLiteral("Előző forduló"));
    EXPECT_EQ(fromQString(QStringLiteral("Előző forduló")), "Előző forduló"_cp);
}

} // namespace
} // namespace varnok
