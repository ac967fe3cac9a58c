// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/hash_numbering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace varnok {
namespace {

// The numbered texts, kept by the test as the numbering's caller keeps them,
// with how often the numbering asked for one.
struct Texts {
    // A text's index is its number, so texts must be appended in the order the numbering counts
    // them.
    std::vector<std::string> byNumber;
    int asked = 0;

    // Returns the number of a text already held, or else stores the text and gives it the next
    // number. The numbering keeps no text itself: probe asks for one through the callback, and
    // addAt takes the place where that probe ended.
    std::uint32_t add(HashNumbering& numbering, const std::string& text)
    {
        const HashNumbering::Probe found = numbering.probe(text, [this](std::uint32_t number) -> std::string_view {
            ++asked;
            // at() throws if the numbering asks for a number that was never given out.
            return byNumber.at(number);
        });
        if (found.number != HashNumbering::none)
            return found.number;
        byNumber.push_back(text);
        return numbering.addAt(found);
    }
};

// Two different texts of one hash, found among numbered names.
std::pair<std::string, std::string> textsOfOneHash()
{
    std::vector<std::pair<std::uint32_t, int>> hashes;
    // Were the 32-bit hashes spread evenly, 400000 texts would give about 18 pairs of equal ones,
    // so a pair is all but certain to turn up.
    for (int i = 0; i < 400000; ++i)
        hashes.emplace_back(textHash("t" + std::to_string(i)), i);
    // Sorting brings equal hashes side by side, so comparing neighbours is enough. The second
    // members differ, hence so do the texts.
    std::sort(hashes.begin(), hashes.end());
    for (std::size_t i = 1; i < hashes.size(); ++i) {
        if (hashes[i].first == hashes[i - 1].first)
            return {"t" + std::to_string(hashes[i - 1].second), "t" + std::to_string(hashes[i].second)};
    }
    // Two empty texts mean that no pair was found; the caller checks for this.
    return {};
}

// After each new text an older one is added again, name3 after name7 for instance, so a text lost
// in a growth shows up at once. The empty text is numbered like any other.
TEST(HashNumbering, NumbersTextsInOrderAndFindsThemThroughEveryGrowth)
{
    HashNumbering numbering;
    Texts texts;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(texts.add(numbering, "name" + std::to_string(i)), static_cast<std::uint32_t>(i));
        ASSERT_EQ(texts.add(numbering, "name" + std::to_string(i / 2)), static_cast<std::uint32_t>(i / 2));
    }
    EXPECT_EQ(numbering.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(texts.add(numbering, ""), static_cast<std::uint32_t>(count));
    EXPECT_EQ(texts.add(numbering, ""), static_cast<std::uint32_t>(count));
}

TEST(HashNumbering, TellsTextsOfOneHashApart)
{
    const auto [first, second] = textsOfOneHash();
    ASSERT_FALSE(first.empty()) << "no two texts of one hash found";
    HashNumbering numbering;
    Texts texts;
    EXPECT_EQ(texts.add(numbering, first), 0U);
    EXPECT_EQ(texts.add(numbering, second), 1U);
    EXPECT_EQ(texts.add(numbering, first), 0U);
    EXPECT_EQ(texts.add(numbering, second), 1U);
    // Every add after the first meets an equal hash and must ask for at least one text, which
    // makes three.
    EXPECT_GE(texts.asked, 3); // the texts' own bytes told them apart
}

TEST(HashNumbering, ClearStartsTheNumbersAgain)
{
    HashNumbering numbering;
    Texts texts;
    texts.add(numbering, "kard");
    texts.add(numbering, "pajzs");
    numbering.clear();
    // The two must be cleared together. With old texts left in place, number 0 would still lead to
    // "kard" while the numbering means "pajzs".
    texts.byNumber.clear();
    EXPECT_EQ(numbering.size(), 0U);
    EXPECT_EQ(texts.add(numbering, "pajzs"), 0U);
}

} // namespace
} // namespace varnok
