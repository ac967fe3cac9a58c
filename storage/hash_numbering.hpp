// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/text_map.hpp"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

namespace varnok {

// Distinct texts numbered 0, 1, 2, ... in the order they were added, found
// again by their bytes but keeping none of them: a slot holds a text's hash and
// number only, and where hashes match, the caller works the numbered text out
// again to tell the two apart. Made for sort keys, which the caller can work
// out again from a spelling it keeps anyway: their bytes then cost no memory,
// and a lookup reads nothing but its slots.
class HashNumbering {
public:
    static constexpr std::uint32_t none = TextMap::none;

    std::size_t size() const { return size_; }

    // Where a lookup ended: the text's number (none when absent) and, when
    // absent, the free slot where addAt numbers it.
    struct Probe {
        std::uint32_t number;
        std::uint32_t hash;
        std::size_t slot;
    };

    // Looks text up, first making room for one more text, so that a caller
    // who finds it absent can get ready and then number it without a second
    // lookup. textOfNumber(n) gives the text numbered n (a view valid until
    // its next call); it is called only for numbers whose text has text's
    // hash.
    template <class TextOfNumber>
    Probe probe(std::string_view text, TextOfNumber&& textOfNumber)
    {
        if (size_ >= none - 1)
            throw std::bad_alloc();
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        const std::uint32_t hash = textHash(text);
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hash & mask;
        for (; slots_[slot].number != none; slot = (slot + 1) & mask) {
            if (slots_[slot].hash == hash && textOfNumber(slots_[slot].number) == text)
                return {slots_[slot].number, hash, slot};
        }
        return {none, hash, slot};
    }

    // Numbers the text that probe, with nothing added since, found absent;
    // gives its number, size() before the call. Allocates nothing.
    std::uint32_t addAt(const Probe& probe)
    {
        const auto number = static_cast<std::uint32_t>(size_++);
        slots_[probe.slot] = Slot{probe.hash, number};
        return number;
    }

    void clear();

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = none; // none for an empty slot
    };

    void grow();

    // The slot count is a power of two and at least twice the number of texts.
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace varnok
