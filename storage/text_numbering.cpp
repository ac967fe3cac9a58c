/*
 * Gives each new text the count of texts held before it as its number, with one probe serving both
 * lookup and insertion.
 */
#include "storage/text_numbering.hpp"

#include <new>

namespace varnok {

std::uint32_t TextNumbering::add(std::string_view text)
{
    const TextMap::Probe found = numbers_.probe(text);
    if (found.value != none)
        return found.value;
    if (numbers_.size() >= none - 1)
        throw std::bad_alloc();
    const auto number = static_cast<std::uint32_t>(numbers_.size());
    numbers_.addAt(found, text, number);
    return number;
}

} // namespace varnok
