/*
 * Checks that distinct texts are numbered from 0 in the order they are first added, and that add
 * and find later give the same number back. The numbering is handed only the text, with no
 * callback to fetch it, so it has to tell texts apart by itself. The tests cover growth, very long
 * texts and clearing.
 */
#include "storage/text_numbering.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace varnok {
namespace {

// Enough texts that the table grows many times, including the empty text and
// texts that differ only in their last byte or their length.
std::string textNumber(int i) { return i == 0 ? std::string() : "name" + std::to_string(i / 2) + (i % 2 ? "a" : ""); }

TEST(TextNumbering, NumbersDistinctTextsInOrderAndFindsThemAgain)
{
    TextNumbering numbering;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(numbering.add(textNumber(i)), static_cast<std::uint32_t>(i)) << i;
    EXPECT_EQ(numbering.size(), static_cast<std::size_t>(count));
    // The second pass adds nothing: add returns the old number and the size stays as it was.
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(numbering.find(textNumber(i)), static_cast<std::uint32_t>(i)) << i;
        ASSERT_EQ(numbering.add(textNumber(i)), static_cast<std::uint32_t>(i)) << i;
    }
    EXPECT_EQ(numbering.size(), static_cast<std::size_t>(count));
    // Near misses: "name" is only the beginning of held texts, and the second is the held "name1"
    // with a zero byte after it, so length must count.
    EXPECT_EQ(numbering.find("name"), TextNumbering::none);
    EXPECT_EQ(numbering.find(std::string("name1\0", 6)), TextNumbering::none);
}

// The two long texts differ only in a last byte after 100000 equal ones, and the short ones added
// between them must keep their numbers.
TEST(TextNumbering, KeepsLongTextsBesideShortOnes)
{
    TextNumbering numbering;
    const std::string longText(100000, 'x');
    EXPECT_EQ(numbering.add("kard"), 0U);
    EXPECT_EQ(numbering.add(longText), 1U);
    EXPECT_EQ(numbering.add("pajzs"), 2U);
    EXPECT_EQ(numbering.add(longText + "y"), 3U);
    EXPECT_EQ(numbering.find("kard"), 0U);
    EXPECT_EQ(numbering.find(longText), 1U);
    EXPECT_EQ(numbering.find("pajzs"), 2U);
    EXPECT_EQ(numbering.find(longText + "y"), 3U);
}

// A find before the first add must cope with an empty table. After clear the numbers start again,
// so "pajzs" goes from 1 to 0.
TEST(TextNumbering, ClearForgetsEveryText)
{
    TextNumbering numbering;
    EXPECT_EQ(numbering.find("kard"), TextNumbering::none);
    numbering.add("kard");
    numbering.add("pajzs");
    numbering.clear();
    EXPECT_EQ(numbering.find("kard"), TextNumbering::none);
    EXPECT_EQ(numbering.add("pajzs"), 0U);
}

} // namespace
} // namespace varnok
