// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace varnok {

// Doubles a table of slots found by linear probing from their hash (64 slots
// at first; the count stays a power of two), putting each held slot where
// probing from its hash meets the first empty one. A Slot has a member hash;
// isHeld(slot) tells a held slot from an empty one.
template <class Slot, class IsHeld>
void doubleSlots(std::vector<Slot>& slots, IsHeld isHeld)
{
    std::vector<Slot> old(slots.empty() ? 64 : slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& held : old) {
        if (!isHeld(held))
            continue;
        std::size_t slot = held.hash & mask;
        while (isHeld(slots[slot]))
            slot = (slot + 1) & mask;
        slots[slot] = held;
    }
}

} // namespace varnok
