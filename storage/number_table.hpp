#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnok {

// A table from 32-bit numbers to non-negative ints, in one flat array with
// open addressing: an entry costs no allocation of its own and a lookup
// touches one slot or a few neighbours, where a node-based map chases a
// pointer per lookup. Entries are only added, never removed; clearing keeps
// the array for the next filling.
class NumberTable {
public:
    static constexpr std::int32_t absent = -1;

    // The value held for number, or absent.
    std::int32_t find(std::uint32_t number) const
    {
        if (slots_.empty())
            return absent;
        for (std::size_t slot = home(number);; slot = (slot + 1) & mask_) {
            const Slot& held = slots_[slot];
            if (held.value == absent || held.number == number)
                return held.value;
        }
    }

    // Holds value for number unless number holds a value already.
    void addIfAbsent(std::uint32_t number, std::int32_t value)
    {
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        for (std::size_t slot = home(number);; slot = (slot + 1) & mask_) {
            Slot& held = slots_[slot];
            if (held.value == absent) {
                held = Slot{number, value};
                ++size_;
                return;
            }
            if (held.number == number)
                return;
        }
    }

    // Empties the table, keeping room for count entries.
    void clear(std::size_t count)
    {
        std::size_t wanted = 16;
        while (wanted < count * 2)
            wanted *= 2;
        if (slots_.size() < wanted)
            slots_.resize(wanted);
        std::fill(slots_.begin(), slots_.end(), Slot{});
        mask_ = slots_.size() - 1;
        size_ = 0;
    }

private:
    struct Slot {
        std::uint32_t number = 0;
        std::int32_t value = absent;
    };

    // Fibonacci hashing spreads the consecutive numbers a numbering hands
    // out over the whole array.
    std::size_t home(std::uint32_t number) const
    {
        return static_cast<std::size_t>((std::uint64_t{number} * 0x9E3779B97F4A7C15u) >> 32) & mask_;
    }

    void grow()
    {
        std::vector<Slot> old;
        old.swap(slots_);
        clear(size_ + 1);
        for (const Slot& held : old)
            if (held.value != absent)
                addIfAbsent(held.number, held.value);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

} // namespace varnok
