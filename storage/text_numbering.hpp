#pragma once

#include "storage/text_map.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varnok {

// Distinct texts numbered 0, 1, 2, ... in the order they were added, found
// again by their bytes: a text map whose value for each text is its number.
class TextNumbering {
public:
    static constexpr std::uint32_t none = TextMap::none;

    std::size_t size() const { return numbers_.size(); }

    // The number of text, or none.
    std::uint32_t find(std::string_view text) const { return numbers_.find(text); }
    // The number of text, adding it when it is new.
    std::uint32_t add(std::string_view text);

    void clear() { numbers_.clear(); }

private:
    TextMap numbers_;
};

} // namespace varnok
