// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/bytes_present.hpp"

#include <gtest/gtest.h>

#include <string>

namespace varnok {
namespace {

// The prefilter may let a pattern through that does not occur, never rule
// out one that does.
TEST(BytesPresent, NeverRulesOutAPatternThatOccurs)
{
    const std::string text = "Kard (2) \xE9s <b>pajzs</b>";
    const BytesPresent bytes(text);
    for (std::size_t from = 0; from < text.size(); ++from)
        for (std::size_t length = 1; from + length <= text.size(); ++length)
            EXPECT_TRUE(bytes.hasEveryByteOf(text.substr(from, length))) << from << " " << length;
}

TEST(BytesPresent, RulesOutPatternsWithAByteTheTextLacks)
{
    BytesPresent bytes("abc");
    EXPECT_FALSE(bytes.hasEveryByteOf("abd"));
    EXPECT_FALSE(bytes.hasEveryByteOf(""));   // the empty pattern is never searched for
    EXPECT_TRUE(bytes.hasEveryByteOf("cab")); // the order is not checked
    bytes.add("d");
    EXPECT_TRUE(bytes.hasEveryByteOf("abd"));
}

} // namespace
} // namespace varnok
