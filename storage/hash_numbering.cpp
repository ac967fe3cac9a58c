// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/hash_numbering.hpp"

#include "storage/open_addressing.hpp"

namespace varnok {

void HashNumbering::grow()
{
    doubleSlots(slots_, [](const Slot& slot) { return slot.number != none; });
}

void HashNumbering::clear()
{
    // With no slots left, the next probe finds 2 > 0 and grows the table to 64 slots again.
    slots_.clear();
    slots_.shrink_to_fit();
    size_ = 0;
}

} // namespace varnok
