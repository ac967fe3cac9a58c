// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/whole_number.hpp"

#include "report/error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnok {
namespace {

// An accepted text and its value. The text is a std::string so that it can hold a zero byte.
struct ParseCase {
    std::string text;
    std::int32_t expected;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }
};

class ParseAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAccepts, Form) { EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().expected); }

// Leading spaces, a sign and the hexadecimal prefixes $, x and 0x are taken in either letter case.
// Hexadecimal digits fill all 32 bits, so $FFFFFFFF is -1, and leading zeros do not count against
// the width: $000000010 is 16. Reading ends at a zero byte; the explicit length 4 keeps that byte
// and the x behind it in the text.
INSTANTIATE_TEST_SUITE_P(Forms, ParseAccepts,
                         testing::Values(ParseCase{" 12", 12}, ParseCase{"+7", 7}, ParseCase{"-0", 0},
                                         ParseCase{"007", 7}, ParseCase{"$1F", 31}, ParseCase{"x1F", 31},
                                         ParseCase{"X1f", 31}, ParseCase{"0x1F", 31}, ParseCase{"0X1f", 31},
                                         ParseCase{"$FFFFFFFF", -1}, ParseCase{"$000000010", 16},
                                         ParseCase{"2147483647", 2147483647},
                                         ParseCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                         ParseCase{"  -5", -5}, ParseCase{std::string("12\0x", 4), 12}));

class ParseRejects : public testing::TestWithParam<std::string> {};

// The message must quote the text whole, spaces included, and not just the part that could not be
// read.
TEST_P(ParseRejects, WithTheWholeTextInTheMessage)
{
    try {
        parseWholeNumber(GetParam());
        FAIL() << "accepted " << GetParam();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "'" + GetParam() + "' is not a valid integer value");
    }
}

// The decimal limits are missed by one on either side, and $100000000 needs a 33rd bit. Spaces are
// skipped only in front, a tab not even there. A prefix or sign needs a digit after it, and a
// minus does not go with hexadecimal.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRejects,
                         testing::Values("2147483648", "-2147483649", "12 ", "", "-", "+", "-$10", "1,000", "\t5", "$",
                                         "0x", "$100000000", "1a", " ", "--1", "0x-1", "12.5"));

TEST(WriteWholeNumber, PlainDecimal)
{
    EXPECT_EQ(writeWholeNumber(0), "0");
    EXPECT_EQ(writeWholeNumber(-12), "-12");
    EXPECT_EQ(writeWholeNumber(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// The width is a minimum and the sign counts towards it: -12345 fills six places exactly, while
// -123456 needs seven and is written in full.
TEST(WriteWholeNumberInField, RightAlignsAndNeverCuts)
{
    EXPECT_EQ(writeWholeNumberInField(5, 6), "     5");
    EXPECT_EQ(writeWholeNumberInField(0, 6), "     0");
    EXPECT_EQ(writeWholeNumberInField(-12, 6), "   -12");
    EXPECT_EQ(writeWholeNumberInField(-123456, 6), "-123456");
    EXPECT_EQ(writeWholeNumberInField(1000000, 6), "1000000");
    EXPECT_EQ(writeWholeNumberInField(-12345, 6), "-12345");
}

// Results exactly on either limit are still good; one step beyond throws.
TEST(CheckedArithmetic, FailsOutsideThirtyTwoBits)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(checkedAdd(max - 1, 1), max);
    EXPECT_EQ(checkedSubtract(min + 1, 1), min);
    EXPECT_THROW(checkedAdd(max, 1), Error);
    EXPECT_THROW(checkedSubtract(min, 1), Error);
    try {
        // 0 minus the lowest value is 2147483648, one more than the highest value, so negating the
        // operand first would not do.
        checkedSubtract(0, min);
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Integer overflow");
    }
}

TEST(ProgressPosition, AddsTheRoundedShareAndChecksTheFit)
{
    EXPECT_EQ(progressPosition(10, 1, 2, 35), 28);   // 17.5
    EXPECT_EQ(progressPosition(10, 33, 70, 35), 26); // 16.5
    try {
        // The share here is 1, which no longer fits on top of the highest value. The message
        // differs from the one checked arithmetic gives.
        progressPosition(std::numeric_limits<std::int32_t>::max(), 1, 1, 1);
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Range check error");
    }
}

// done out of total, scaled to share, and the rounded position expected from a start of 0.
struct ShareCase {
    std::int32_t done;
    std::int32_t total;
    std::int32_t share;
    std::int32_t position;
};

class ProgressShare : public testing::TestWithParam<ShareCase> {};

// Starting from 0 leaves the rounded share alone in the result.
TEST_P(ProgressShare, RoundsAsTheExtendedFormatDoes)
{
    EXPECT_EQ(progressPosition(0, GetParam().done, GetParam().total, GetParam().share), GetParam().position);
}

// Exact halves go to the even neighbour, except 59/70 of 35 (29.5), which
// the extended format's two roundings leave just below its half.
INSTANTIATE_TEST_SUITE_P(Shares, ProgressShare,
                         testing::Values(ShareCase{0, 7, 35, 0}, ShareCase{1, 70, 35, 0}, ShareCase{3, 70, 35, 2},
                                         ShareCase{5, 14, 35, 12}, ShareCase{7, 10, 35, 24}, ShareCase{59, 70, 35, 29},
                                         ShareCase{118, 140, 35, 29}, ShareCase{61, 70, 35, 30},
                                         ShareCase{69, 70, 35, 34}, ShareCase{70, 70, 35, 35}, ShareCase{1, 3, 35, 12},
                                         ShareCase{1, 2, 5, 2}, ShareCase{3, 10, 5, 2}, ShareCase{9, 10, 5, 4},
                                         ShareCase{1, 2147483647, 2147483647, 1},
                                         ShareCase{2147483646, 2147483647, 35, 35}));

// Where long double is the x87 extended format, every share of a small
// pass is what it computes.
TEST(ProgressShare, MatchesLongDoubleWhereItIsTheExtendedFormat)
{
    // A 64-bit significand marks the x87 format. Where long double has another precision, its
    // roundings differ and the comparison below would prove nothing.
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    for (std::int32_t total = 1; total <= 700; ++total)
        for (std::int32_t done = 0; done <= total; ++done)
            for (const std::int32_t share : {35, 5}) {
                // The division comes first and is rounded before the product is. Multiplying first
                // would change results: 59 * 35 / 70 is exactly 29.5 and rounds to 30, while this
                // order gives 29.
                const long double computed = static_cast<long double>(done) / total * share;
                // llrintl follows the current rounding mode, by default to nearest with halves to
                // even.
                ASSERT_EQ(progressPosition(0, done, total, share), std::llrintl(computed)) << done << "/" << total;
            }
}

} // namespace
} // namespace varnok
