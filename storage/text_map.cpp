// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/text_map.hpp"

#include "storage/open_addressing.hpp"

#include <cstring>
#include <functional>
#include <new>

namespace varnok {

std::uint32_t textHash(std::string_view text)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

std::string_view TextMap::textOf(const char* record)
{
    std::uint32_t length = 0;
    // Records are packed back to back, so the length may be unaligned and is copied out.
    std::memcpy(&length, record, sizeof length);
    return {record + sizeof length, length};
}

std::size_t TextMap::slotFor(std::string_view text, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    // Ends because at least half the slots are empty. The mask wraps the walk: with 8 slots, hash
    // 15 tries slot 7, then 0.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& held = slots_[slot];
        if (held.record == nullptr || (held.hash == hash && textOf(held.record) == text))
            return slot;
    }
}

std::uint32_t TextMap::find(std::string_view text) const
{
    // With no slots, the mask in slotFor would wrap to all ones and index an empty vector.
    if (slots_.empty())
        return none;
    const Slot& held = slots_[slotFor(text, textHash(text))];
    return held.record == nullptr ? none : held.value;
}

TextMap::Probe TextMap::probe(std::string_view text)
{
    // Growing comes before the search, as it would make a slot index found earlier stale. With 8
    // slots the fourth text still fits; the fifth grows the table.
    if ((size_ + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = textHash(text);
    const std::size_t slot = slotFor(text, hash);
    const Slot& held = slots_[slot];
    return {held.record == nullptr ? none : held.value, hash, slot};
}

TextMap::Held TextMap::addAt(const Probe& probe, std::string_view text, std::uint32_t value)
{
    if (text.size() > none - sizeof(std::uint32_t))
        throw std::bad_alloc();
    const auto length = static_cast<std::uint32_t>(text.size());
    char* record = records_.room(sizeof length + text.size());
    std::memcpy(record, &length, sizeof length);
    // An empty view may hold a null pointer, which memcpy must not get.
    if (!text.empty())
        std::memcpy(record + sizeof length, text.data(), text.size());
    // Filled only after room, which can throw, so a failed allocation leaves slots and count
    // unchanged.
    slots_[probe.slot] = Slot{record, probe.hash, value};
    ++size_;
    return Held(record);
}

void TextMap::grow()
{
    doubleSlots(slots_, [](const Slot& slot) { return slot.record != nullptr; });
}

void TextMap::clear()
{
    records_.clear();
    slots_.clear();
    slots_.shrink_to_fit();
    size_ = 0;
}

} // namespace varnok
