// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/code_page.hpp"
#include "report/cp1250.hpp"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <memory>

namespace varnok {
namespace {

using namespace varnok::literals;

// Takes one text through all four conversions. The letters ő and ű matter most here: Latin-1 lacks
// them, so a mix-up of the two encodings would show.
TEST(CodePage, RoundTripsHungarianLettersThroughUtf16AndUtf8)
{
    const std::string_view text = "Árvíztűrő tükörfúrógép"_cp;
    EXPECT_EQ(cp1250ToUtf16(text), u"Árvíztűrő tükörfúrógép");
    EXPECT_EQ(cp1250FromUtf16(u"Árvíztűrő tükörfúrógép"), text);
    EXPECT_EQ(utf8Bytes(cp1250ToUtf8(text)), "Árvíztűrő tükörfúrógép");
    EXPECT_EQ(cp1250FromUtf8(u8"Árvíztűrő tükörfúrógép"), text);
}

TEST(CodePage, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    // Three UTF-8 bytes make one character and so one question mark. The literal is split because
    // a hex escape takes in every hex digit that follows, and "b" is one.
    EXPECT_EQ(cp1250FromUtf8(u8"a\xE6\x97\xA5"
                             u8"b"),
              "a?b"); // a CJK ideograph
    // The bad byte costs one question mark, and the text after it is still converted.
    EXPECT_EQ(cp1250FromUtf8(u8"a\xFF"
                             u8"b"),
              "a?b"); // not UTF-8 at all
    // A surrogate pair is two UTF-16 units but one character, so it gives one question mark, not
    // two.
    EXPECT_EQ(cp1250FromUtf16(u"\U0001F600x"), "?x");
}

// The conversions are built from the code page's one table; ICU's
// windows-1250 converter, with "?" for what it cannot convert, is the
// reference they must match for every byte and every code point.
class IcuWindows1250 {
public:
    // ICU functions return at once when the status already holds a failure, so the single check at
    // the end covers the opening as well. It is an EXPECT because GoogleTest's fatal assertions
    // cannot be used in a constructor.
    IcuWindows1250()
    {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open("windows-1250", &status));
        // Without this ICU would write its own substitution byte, and each character outside the
        // code page would count as a mismatch.
        ucnv_setSubstChars(converter_.get(), "?", 1, &status);
        EXPECT_TRUE(U_SUCCESS(status));
    }
    // Converts a single byte, for which four units are ample room.
    std::u16string toUtf16(char byte) const
    {
        UChar units[4] = {};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(converter_.get(), units, 4, &byte, 1, &status);
        return std::u16string(units, units + length);
    }
    std::string fromUtf16(std::u16string_view text) const
    {
        // One byte for each UTF-16 unit would be enough in a single-byte code page; the extra room
        // also keeps the buffer from being empty for an empty text.
        std::string out(text.size() * 2 + 4, '\0');
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(converter_.get());
        const int32_t length = ucnv_fromUChars(converter_.get(), out.data(), static_cast<int32_t>(out.size()),
                                               text.data(), static_cast<int32_t>(text.size()), &status);
        // ICU returns the number of bytes written, without the terminator, so the spare room is
        // cut off here.
        out.resize(static_cast<std::size_t>(length));
        return out;
    }

private:
    // The converter comes from ICU's C interface and must be released with ucnv_close, not with
    // delete.
    struct Closer {
        void operator()(UConverter* converter) const { ucnv_close(converter); }
    };
    std::unique_ptr<UConverter, Closer> converter_;
};

// Runs over all 256 bytes, so the bytes the code page leaves undefined must read as ICU reads them
// too.
TEST(CodePage, EveryByteReadsAsIcuReadsIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build's ICU data holds no code page converters to check the table against; the Linux "
                    "build checks it";
#endif
    const IcuWindows1250 icu;
    // The counter is an int: a char could not reach 256, and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(cp1250ToUtf16(std::string_view(&c, 1)), icu.toUtf16(c)) << "byte " << byte;
    }
}

// Each code point stands between "a" and "b", so a conversion that swallows or damages a neighbour
// is caught as well.
TEST(CodePage, EveryCodePointConvertsAsIcuConvertsIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build's ICU data holds no code page converters to check the table against; the Linux "
                    "build checks it";
#endif
    const IcuWindows1250 icu;
    int mismatches = 0;
    for (char32_t codePoint = 0; codePoint < 0x110000; ++codePoint) {
        std::u16string text = u"a";
        if (codePoint < 0x10000) {
            text += static_cast<char16_t>(codePoint); // lone surrogates too
        } else {
            // Builds the surrogate pair; 0xD7C0 is 0xD800 less the 0x40 that the offset of 0x10000
            // adds after the shift. For U+1F600 the shift gives 0x7D and the low ten bits are
            // 0x200, so the units are 0xD83D and 0xDE00.
            text += static_cast<char16_t>(0xD7C0 + (codePoint >> 10));
            text += static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
        }
        text += u"b";
        // The increment runs only when the two results differ. All mismatches are counted but just
        // the first ten are reported, so that a broken table does not flood the output.
        if (cp1250FromUtf16(text) != icu.fromUtf16(text) && ++mismatches <= 10)
            ADD_FAILURE() << "code point " << static_cast<unsigned>(codePoint);
    }
    EXPECT_EQ(mismatches, 0);
    // Sequences the loop above cannot form: two high surrogates, a low before a high, a pair with
    // a low left over, a high at the very end, and no text.
    for (const std::u16string text : {u"\xD800\xD800", u"\xDC00\xD800", u"\xD800\xDC00\xDC00", u"x\xD800", u""})
        EXPECT_EQ(cp1250FromUtf16(text), icu.fromUtf16(text));
}

// The two answers are independent: bytes can be valid in both encodings, in one of them or in
// neither.
struct BytesCase {
    std::string bytes;
    bool utf8;
    bool codePage;
    // Prints the bytes in escaped form, since many of them are not readable text.
    friend void PrintTo(const BytesCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class NameBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(NameBytes, AreTellingUtf8AndCodePageApart)
{
    EXPECT_EQ(isValidUtf8(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(isCp1250Text(GetParam().bytes), GetParam().codePage);
}

// The plain "béla" row holds the bytes C3 A9 for é. Both are defined in code page 1250, so
// validity alone cannot decide between the encodings there.
INSTANTIATE_TEST_SUITE_P(Cases, NameBytes,
                         testing::Values(BytesCase{"", true, true}, BytesCase{"ABCD_1.htm", true, true},
                                         BytesCase{"béla", true, true},     // UTF-8 that also reads as code page bytes
                                         BytesCase{"b\xE9la", false, true}, // béla in code page 1250
                                         BytesCase{"\x80\x8A\xFF", false, true},      // €, Š, ˙
                                         BytesCase{"b\x81la", false, false},          // undefined in code page 1250
                                         BytesCase{"\x83\x88\x90\x98", false, false}, // the other four undefined bytes
                                         BytesCase{"\xC3", false, true},              // cut-off sequence
                                         BytesCase{"\xC0\xAF", false, true},          // overlong "/"
                                         BytesCase{"\xED\xA0\x80", false, true},      // a surrogate
                                         BytesCase{"\xF4\x90\x80\x80", false,
                                                   false}, // beyond U+10FFFF (0x90 is undefined)
                                         BytesCase{"\xF0\x9F\x98\x80", true, false}, // an emoji (0x98 is undefined)
                                         BytesCase{"\xE6\x97\xA5", true, true}));    // a CJK ideograph

// The first argument is in code page bytes and the second in UTF-8, so ő is one byte on the left
// and two on the right. Accents still count, and a longer name is not equal to its own beginning.
TEST(CodePage, EqualIgnoringCaseFoldsAccentedLetters)
{
    EXPECT_TRUE(equalIgnoringCase("abcd_1.htm", u8"ABCD_1.HTM"));
    EXPECT_TRUE(equalIgnoringCase("ŐRÜL_1.htm"_cp, u8"őrül_1.htm"));
    EXPECT_FALSE(equalIgnoringCase("orul_1.htm", u8"őrül_1.htm"));
    EXPECT_FALSE(equalIgnoringCase("abcd_1.htm", u8"abcd_1.htm~"));
}

} // namespace
} // namespace varnok
