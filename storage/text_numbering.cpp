#include "storage/text_numbering.hpp"

#include <functional>
#include <new>

namespace varnok {

std::uint32_t TextNumbering::hashOf(std::string_view text)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

std::size_t TextNumbering::slotFor(std::string_view text, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& held = slots_[slot];
        if (held.numberPlusOne == 0)
            return slot;
        if (held.hash == hash && entries_[held.numberPlusOne - 1].text() == text)
            return slot;
    }
}

std::uint32_t TextNumbering::find(std::string_view text) const
{
    if (slots_.empty())
        return none;
    const std::uint32_t held = slots_[slotFor(text, hashOf(text))].numberPlusOne;
    return held == 0 ? none : held - 1;
}

std::uint32_t TextNumbering::add(std::string_view text)
{
    if ((entries_.size() + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashOf(text);
    const std::size_t slot = slotFor(text, hash);
    if (slots_[slot].numberPlusOne != 0)
        return slots_[slot].numberPlusOne - 1;
    if (entries_.size() >= none - 1 || text.size() > none)
        throw std::bad_alloc();
    const auto number = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{texts_.keep(text).data(), static_cast<std::uint32_t>(text.size())});
    slots_[slot] = Slot{hash, number + 1};
    return number;
}

void TextNumbering::grow()
{
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& held : old) {
        if (held.numberPlusOne == 0)
            continue;
        std::size_t slot = held.hash & mask;
        while (slots_[slot].numberPlusOne != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = held;
    }
}

void TextNumbering::clear()
{
    texts_.clear();
    entries_.clear();
    entries_.shrink_to_fit();
    slots_.clear();
    slots_.shrink_to_fit();
}

} // namespace varnok
