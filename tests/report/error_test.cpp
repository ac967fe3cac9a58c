// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/error.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// The messages are compared in full, with no closing period; errorBoxText adds that. An empty text
// in a conversion error still shows its pair of quotes.
TEST(ErrorMessages, ReadAsTheUserSeesThem)
{
    EXPECT_EQ(listIndexError(0).message(), "List index out of bounds (0)");
    EXPECT_EQ(listIndexError(-1).message(), "List index out of bounds (-1)");
    EXPECT_EQ(conversionError("").message(), "'' is not a valid integer value");
    EXPECT_EQ(integerOverflowError().message(), "Integer overflow");
    EXPECT_EQ(rangeCheckError().message(), "Range check error");
    EXPECT_EQ(cannotOpenFileError("A_1.htm").message(), "Cannot open file A_1.htm");
    EXPECT_EQ(cannotCreateFileError("A_0-1.txt").message(), "Cannot create file A_0-1.txt");
    EXPECT_EQ(streamWriteError().message(), "Stream write error");
}

// The last byte decides: a period is added when its value is above that of "." (0x2E). So ")"
// (0x29) and "-" (0x2D) get none, "/" (0x2F) does, and a period is not doubled.
TEST(ErrorBoxText, AppendsAPeriodOnlyAfterACharacterAboveIt)
{
    EXPECT_EQ(errorBoxText("List index out of bounds (0)"), "List index out of bounds (0)");
    EXPECT_EQ(errorBoxText("Integer overflow"), "Integer overflow.");
    EXPECT_EQ(errorBoxText("Done."), "Done.");
    EXPECT_EQ(errorBoxText("'' is not a valid integer value"), "'' is not a valid integer value.");
    EXPECT_EQ(errorBoxText("Cannot open file A_1.htm"), "Cannot open file A_1.htm.");
    EXPECT_EQ(errorBoxText("ends with -"), "ends with -");
    EXPECT_EQ(errorBoxText("ends with /"), "ends with /.");
    // The byte must be compared as unsigned: as a signed char 0xE1 is negative and would get no
    // period.
    EXPECT_EQ(errorBoxText("\xE1"), "\xE1.");
    // An empty text has no last character to look at and stays empty.
    EXPECT_EQ(errorBoxText(""), "");
}

} // namespace
} // namespace varnok
