#include "report/whole_number.hpp"

#include "report/error.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace varnok {
namespace {

struct ParseCase {
    std::string text;
    std::int32_t expected;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }
};

class ParseAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAccepts, Form) { EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Forms, ParseAccepts,
                         testing::Values(ParseCase{" 12", 12}, ParseCase{"+7", 7}, ParseCase{"-0", 0},
                                         ParseCase{"007", 7}, ParseCase{"$1F", 31}, ParseCase{"x1F", 31},
                                         ParseCase{"X1f", 31}, ParseCase{"0x1F", 31}, ParseCase{"0X1f", 31},
                                         ParseCase{"$FFFFFFFF", -1}, ParseCase{"$000000010", 16},
                                         ParseCase{"2147483647", 2147483647},
                                         ParseCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                         ParseCase{"  -5", -5}, ParseCase{std::string("12\0x", 4), 12}));

class ParseRejects : public testing::TestWithParam<std::string> {};

TEST_P(ParseRejects, WithTheWholeTextInTheMessage)
{
    try {
        parseWholeNumber(GetParam());
        FAIL() << "accepted " << GetParam();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "'" + GetParam() + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRejects,
                         testing::Values("2147483648", "-2147483649", "12 ", "", "-", "+", "-$10", "1,000", "\t5", "$",
                                         "0x", "$100000000", "1a", " ", "--1", "0x-1", "12.5"));

TEST(WriteWholeNumber, PlainDecimal)
{
    EXPECT_EQ(writeWholeNumber(0), "0");
    EXPECT_EQ(writeWholeNumber(-12), "-12");
    EXPECT_EQ(writeWholeNumber(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(WriteWholeNumberInField, RightAlignsAndNeverCuts)
{
    EXPECT_EQ(writeWholeNumberInField(5, 6), "     5");
    EXPECT_EQ(writeWholeNumberInField(0, 6), "     0");
    EXPECT_EQ(writeWholeNumberInField(-12, 6), "   -12");
    EXPECT_EQ(writeWholeNumberInField(-123456, 6), "-123456");
    EXPECT_EQ(writeWholeNumberInField(1000000, 6), "1000000");
    EXPECT_EQ(writeWholeNumberInField(-12345, 6), "-12345");
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(2.5L), 2);
    EXPECT_EQ(roundHalfEven(3.5L), 4);
    EXPECT_EQ(roundHalfEven(17.5L), 18);
    EXPECT_EQ(roundHalfEven(16.5L), 16);
    EXPECT_EQ(roundHalfEven(0.5L), 0);
    EXPECT_EQ(roundHalfEven(2.6L), 3);
}

TEST(CheckedArithmetic, FailsOutsideThirtyTwoBits)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(checkedAdd(max - 1, 1), max);
    EXPECT_EQ(checkedSubtract(min + 1, 1), min);
    EXPECT_THROW(checkedAdd(max, 1), Error);
    EXPECT_THROW(checkedSubtract(min, 1), Error);
    try {
        checkedSubtract(0, min);
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Integer overflow");
    }
}

TEST(ProgressPosition, AddsTheRoundedShareAndChecksTheFit)
{
    EXPECT_EQ(progressPosition(10, 17.5L), 28);
    EXPECT_EQ(progressPosition(10, 16.5L), 26);
    try {
        progressPosition(std::numeric_limits<std::int32_t>::max(), 1);
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Range check error");
    }
}

} // namespace
} // namespace varnok
