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

// The literal suffix turns UTF-8 source text into code page bytes, which the escapes on the right
// spell out.
TEST(Cp1250Literal, GivesOneByteACharacter)
{
    EXPECT_EQ("Pénz:"_cp, "P\xE9nz:");
    EXPECT_EQ("NÁLAD LÉVŐ"_cp, "N\xC1LAD L\xC9V\xD5");
    EXPECT_EQ("©"_cp, "\xA9");
    // These four letters have other characters at their byte values in Latin-1, so they tell the
    // two code pages apart.
    EXPECT_EQ("űŰőŐ"_cp, "\xFB\xDB\xF5\xD5");
    EXPECT_EQ(""_cp, "");
}

// Entry i of the table belongs to byte 0x80 + i; the bytes below 0x80 are not part of it.
TEST(Cp1250Table, AgreesWithIcuOnEveryDefinedByte)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build's ICU data holds no code page converters to check the table against; the Linux "
                    "build checks it";
#endif
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, void (*)(UConverter*)> icu(ucnv_open("windows-1250", &status), ucnv_close);
    ASSERT_TRUE(U_SUCCESS(status));
    for (std::size_t i = 0; i < cp1250UpperHalf.size(); ++i) {
        // Zero marks a byte the code page leaves undefined, and this test makes no claim about
        // those.
        if (cp1250UpperHalf[i] == 0)
            continue;
        const char byte = static_cast<char>(0x80 + i);
        UChar unit[4] = {};
        const int32_t length = ucnv_toUChars(icu.get(), unit, 4, &byte, 1, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        // With exactly one unit written, unit[0] is the whole character and can be compared with
        // the table entry.
        ASSERT_EQ(length, 1);
        EXPECT_EQ(static_cast<char32_t>(unit[0]), cp1250UpperHalf[i]) << "byte " << 0x80 + i;
    }
}

} // namespace
} // namespace varnok
