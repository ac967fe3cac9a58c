// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct UCollator;

namespace varnok {

// Sort keys for code page 1250 texts made from a table of a collator's
// weights, with the very order and equality of the collator's own keys at
// secondary strength: ICU spends thousands of instructions on a key that the
// table gives for a few per character, and a comparison computes about a
// million keys.
//
// A text's collation elements are those of its characters one after another,
// a contraction (such as Hungarian "dzs") taking the place of its characters
// where the longest one that starts at a character matches, and a character
// weighed by the one before it (the root locale's middle dot after "l") read
// as a contraction of the two; code page 1250 holds no combining mark, so
// nothing else depends on the context. A key
// lists the primary weights, a separator, then the secondary ones, each
// weight given by its rank among the weights the code page's characters can
// have, so that the key is about as short as ICU's.
class TableSortKeys {
public:
    // The table for collator, or nothing when its order of these texts does
    // not follow from one: an attribute that reads digits as numbers,
    // shifts punctuation out of the way, reads secondary weights backwards,
    // adds a case level or reorders scripts, a longer context, or a table
    // too large.
    static std::optional<TableSortKeys> of(const UCollator& collator);

    // Room for working a key out, kept between keys.
    struct Scratch {
        std::string primaries;
        std::string secondaries;
    };

    // Appends the key of text to out.
    void append(std::string& out, std::string_view cp1250Text, Scratch& scratch) const;

private:
    // The weights a character or a contraction stands for, as rank bytes.
    struct Weights {
        static constexpr std::size_t room = 12;
        std::uint8_t primaryLength = 0;
        std::uint8_t secondaryLength = 0;
        std::array<std::uint8_t, room> primaries{};
        std::array<std::uint8_t, room> secondaries{}; // one rank each
    };

    class KeyWriter;
    // A contraction's table key: its length and its bytes.
    static std::uint64_t contractionKey(std::string_view text);
    // The word of pairsStartingContractions_ that holds a byte pair's bit, and the bit.
    static std::pair<std::size_t, std::uint64_t> pairBit(std::uint8_t first, std::uint8_t second);

    std::array<Weights, 256> characters_;
    // The byte pairs that some contraction starts with (a bit each): most
    // characters need no look at the contractions at all.
    std::array<std::uint64_t, 256 * 256 / 64> pairsStartingContractions_{};
    std::unordered_map<std::uint64_t, Weights> contractions_;
    std::size_t longestContraction_ = 0;
    // With at most 15 secondary ranks, two go into a byte.
    bool packSecondaries_ = false;
};

} // namespace varnok
