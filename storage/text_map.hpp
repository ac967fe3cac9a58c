// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/text_arena.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace varnok {

// The hash by which text maps and numberings find a text.
std::uint32_t textHash(std::string_view text);

// Texts mapped to 32-bit values, found by their bytes. Made for lookups that
// mostly miss the cache: a slot holds the text's hash and value beside where
// its bytes are, and the bytes follow their length in an arena, so finding a
// text reads its slot and its bytes and nothing else.
class TextMap {
public:
    static constexpr std::uint32_t none = ~std::uint32_t{0};

    // Where a lookup ended: the text's value (none when absent) and, when
    // absent, the free slot where addAt puts it.
    struct Probe {
        std::uint32_t value;
        std::uint32_t hash;
        std::size_t slot;
    };

    // A copy of a text the map holds, as small as a pointer; valid until clear.
    class Held {
    public:
        std::string_view text() const { return textOf(record_); }

    private:
        friend class TextMap;
        explicit Held(const char* record) : record_(record) {}
        const char* record_;
    };

    std::size_t size() const { return size_; }

    // The value of text, or none.
    std::uint32_t find(std::string_view text) const;

    // Looks text up, first making room for one more text, so that a caller
    // who finds it absent can work out its value and then add it without a
    // second lookup.
    Probe probe(std::string_view text);
    // Maps text to value (not none) where probe, made by probe(text) with
    // nothing added since, found it absent. Gives the map's copy of text.
    Held addAt(const Probe& probe, std::string_view text, std::uint32_t value);
    void clear();

private:
    struct Slot {
        const char* record = nullptr; // the text's length and bytes; nullptr for an empty slot
        std::uint32_t hash = 0;
        std::uint32_t value = 0;
    };

    static std::string_view textOf(const char* record);
    // The slot holding text, or the empty slot where it would go.
    std::size_t slotFor(std::string_view text, std::uint32_t hash) const;
    void grow();

    TextArena records_;
    // The slot count is a power of two and at least twice the number of texts.
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace varnok
