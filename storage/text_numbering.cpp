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
        const std::uint32_t held = slots_[slot];
        if (held == 0)
            return slot;
        const Entry& entry = entries_[held - 1];
        if (entry.hash == hash && entry.text() == text)
            return slot;
    }
}

std::uint32_t TextNumbering::find(std::string_view text) const
{
    if (slots_.empty())
        return none;
    const std::uint32_t held = slots_[slotFor(text, hashOf(text))];
    return held == 0 ? none : held - 1;
}

std::uint32_t TextNumbering::add(std::string_view text)
{
    if ((entries_.size() + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashOf(text);
    const std::size_t slot = slotFor(text, hash);
    if (slots_[slot] != 0)
        return slots_[slot] - 1;
    if (entries_.size() >= none - 1 || text.size() > none)
        throw std::bad_alloc();
    const auto number = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{texts_.keep(text).data(), static_cast<std::uint32_t>(text.size()), hash});
    slots_[slot] = number + 1;
    return number;
}

void TextNumbering::grow()
{
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t number = 0; number < entries_.size(); ++number) {
        std::size_t slot = entries_[number].hash & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(number + 1);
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
