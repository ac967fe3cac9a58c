// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/text_map.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace varnok {
namespace {

// Enough texts that the table grows many times, including the empty text and
// texts that differ only in their last byte or their length.
std::string textNumber(int i) { return i == 0 ? std::string() : "name" + std::to_string(i / 2) + (i % 2 ? "a" : ""); }

std::uint32_t valueFor(int i) { return static_cast<std::uint32_t>(i) * 7 + 3; }

// A text is added where its probe ended, after the caller worked out its value.
void add(TextMap& map, const std::string& text, std::uint32_t value)
{
    const TextMap::Probe absent = map.probe(text);
    ASSERT_EQ(absent.value, TextMap::none) << text;
    EXPECT_EQ(map.addAt(absent, text, value).text(), text); // the map's own copy
}

TEST(TextMap, FindsEveryTextsValueThroughEveryGrowth)
{
    TextMap map;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        add(map, textNumber(i), valueFor(i));
        ASSERT_EQ(map.probe(textNumber(i / 2)).value, valueFor(i / 2)) << i;
    }
    EXPECT_EQ(map.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(map.probe(textNumber(i)).value, valueFor(i)) << i;
    EXPECT_EQ(map.probe("name").value, TextMap::none);
    EXPECT_EQ(map.probe(std::string("name1\0", 6)).value, TextMap::none);
}

TEST(TextMap, KeepsLongTextsBesideShortOnes)
{
    TextMap map;
    const std::string longText(100000, 'x');
    add(map, "kard", 1);
    add(map, longText, 2);
    add(map, "pajzs", 3);
    add(map, longText + "y", 4);
    EXPECT_EQ(map.probe("kard").value, 1U);
    EXPECT_EQ(map.probe(longText).value, 2U);
    EXPECT_EQ(map.probe("pajzs").value, 3U);
    EXPECT_EQ(map.probe(longText + "y").value, 4U);
}

TEST(TextMap, ClearForgetsEveryText)
{
    TextMap map;
    add(map, "kard", 1);
    add(map, "", 2);
    map.clear();
    EXPECT_EQ(map.size(), 0U);
    EXPECT_EQ(map.probe("kard").value, TextMap::none);
    EXPECT_EQ(map.probe("").value, TextMap::none);
    add(map, "kard", 5);
    EXPECT_EQ(map.probe("kard").value, 5U);
}

} // namespace
} // namespace varnok
