#include "report/code_page.hpp"
#include "report/cp1250.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;

TEST(CodePage, RoundTripsHungarianLettersThroughUtf16AndUtf8)
{
    const std::string_view text = "Árvíztűrő tükörfúrógép"_cp;
    EXPECT_EQ(codepage::toUtf16(text), u"Árvíztűrő tükörfúrógép");
    EXPECT_EQ(codepage::fromUtf16(u"Árvíztűrő tükörfúrógép"), text);
    EXPECT_EQ(codepage::toUtf8(text), "Árvíztűrő tükörfúrógép");
    EXPECT_EQ(codepage::fromUtf8("Árvíztűrő tükörfúrógép"), text);
}

TEST(CodePage, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    EXPECT_EQ(codepage::fromUtf8("a\xE6\x97\xA5"
                                 "b"),
              "a?b"); // a CJK ideograph
    EXPECT_EQ(codepage::fromUtf8("a\xFF"
                                 "b"),
              "a?b"); // not UTF-8 at all
    EXPECT_EQ(codepage::fromUtf16(u"\U0001F600x"), "?x");
}

struct BytesCase {
    std::string bytes;
    bool utf8;
    bool codePage;
    friend void PrintTo(const BytesCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class NameBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(NameBytes, AreTellingUtf8AndCodePageApart)
{
    EXPECT_EQ(codepage::isValidUtf8(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(codepage::isCodePageText(GetParam().bytes), GetParam().codePage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameBytes,
    testing::Values(BytesCase{"", true, true}, BytesCase{"ABCD_1.htm", true, true},
                    BytesCase{"béla", true, true},             // UTF-8 that also reads as code page bytes
                    BytesCase{"b\xE9la", false, true},         // béla in code page 1250
                    BytesCase{"\x80\x8A\xFF", false, true},    // €, Š, ˙
                    BytesCase{"b\x81la", false, false},         // undefined in code page 1250
                    BytesCase{"\x83\x88\x90\x98", false, false}, // the other four undefined bytes
                    BytesCase{"\xC3", false, true},             // cut-off sequence
                    BytesCase{"\xC0\xAF", false, true},         // overlong "/"
                    BytesCase{"\xED\xA0\x80", false, true},     // a surrogate
                    BytesCase{"\xF4\x90\x80\x80", false, false}, // beyond U+10FFFF (0x90 is undefined)
                    BytesCase{"\xF0\x9F\x98\x80", true, false}, // an emoji (0x98 is undefined)
                    BytesCase{"\xE6\x97\xA5", true, true}));    // a CJK ideograph

TEST(CodePage, EqualIgnoringCaseFoldsAccentedLetters)
{
    EXPECT_TRUE(codepage::equalIgnoringCase("abcd_1.htm", "ABCD_1.HTM"));
    EXPECT_TRUE(codepage::equalIgnoringCase("ŐRÜL_1.htm"_cp, "őrül_1.htm"));
    EXPECT_FALSE(codepage::equalIgnoringCase("orul_1.htm", "őrül_1.htm"));
    EXPECT_FALSE(codepage::equalIgnoringCase("abcd_1.htm", "abcd_1.htm~"));
}

} // namespace
} // namespace varnok
