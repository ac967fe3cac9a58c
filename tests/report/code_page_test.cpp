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

TEST(CodePage, EqualIgnoringCaseFoldsAccentedLetters)
{
    EXPECT_TRUE(codepage::equalIgnoringCase("abcd_1.htm", "ABCD_1.HTM"));
    EXPECT_TRUE(codepage::equalIgnoringCase("ŐRÜL_1.htm"_cp, "őrül_1.htm"));
    EXPECT_FALSE(codepage::equalIgnoringCase("orul_1.htm", "őrül_1.htm"));
    EXPECT_FALSE(codepage::equalIgnoringCase("abcd_1.htm", "abcd_1.htm~"));
}

} // namespace
} // namespace varnok
