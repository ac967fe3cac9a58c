// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/csv_writer.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/report_folder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

// Code page 1250 text is std::string, UTF-8 is std::u8string: where the two
// meet, passing one for the other must not compile.
namespace varnok {
namespace {

using namespace varnok::literals;

template <class Text>
constexpr bool takenAsCp1250 = requires(Text text)
{
    cp1250ToUtf8(text);
};
template <class Text>
constexpr bool takenAsUtf8 = requires(Text text)
{
    cp1250FromUtf8(text);
};
template <class Text>
constexpr bool takenAsReportName = requires(const ReportFolder& folder, Text name)
{
    folder.pathFor(name);
};
template <class Text>
constexpr bool writtenAsCsvField = requires(CsvWriter& csv, Text text)
{
    csv.field(text);
};
template <class Cp1250, class Utf8>
constexpr bool comparedAsNames = requires(Cp1250 name, Utf8 onDisk)
{
    equalIgnoringCase(name, onDisk);
};

static_assert(takenAsCp1250<std::string> && takenAsCp1250<std::string_view>);
static_assert(!takenAsCp1250<std::u8string> && !takenAsCp1250<std::u8string_view>);
static_assert(takenAsUtf8<std::u8string> && takenAsUtf8<std::u8string_view>);
static_assert(!takenAsUtf8<std::string> && !takenAsUtf8<std::string_view> && !takenAsUtf8<const char (&)[3]>);
static_assert(takenAsReportName<std::string> && !takenAsReportName<std::u8string>);
static_assert(comparedAsNames<std::string, std::u8string> && !comparedAsNames<std::string, std::string>);
static_assert(writtenAsCsvField<std::u8string> && !writtenAsCsvField<std::string>);

static_assert(std::is_same_v<decltype(cp1250ToUtf8("")), std::u8string>);
static_assert(std::is_same_v<decltype(utf8FromUtf16(u"")), std::u8string>);
// Bytes of unknown encoding become UTF-8 text only through asUtf8.
static_assert(!std::is_convertible_v<std::string, std::u8string_view>);
static_assert(!std::is_convertible_v<std::u8string, std::string_view>);

TEST(TextTypes, BytesAreUtf8TextOnlyWhenWellFormed)
{
    // (GoogleTest as Debian builds it prints no std::u8string: compared as bytes.)
    const auto utf8 = asUtf8("őrül_1.htm");
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8Bytes(*utf8), "őrül_1.htm");
    EXPECT_TRUE(asUtf8("ASCII"));
    EXPECT_FALSE(asUtf8("őrül_1.htm"_cp));
    EXPECT_EQ(utf8Bytes(cp1250ToUtf8("őrül"_cp)), "őrül");
}

} // namespace
} // namespace varnok
