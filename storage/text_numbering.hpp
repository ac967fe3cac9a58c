#pragma once

#include "storage/text_arena.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// Distinct texts numbered 0, 1, 2, ... in the order they were added, found
// again by their bytes. The texts are copied into an arena and an
// open-addressing table of numbers finds them, so a text costs its bytes and
// a few words, not an allocation of its own.
class TextNumbering {
public:
    static constexpr std::uint32_t none = ~std::uint32_t{0};

    std::size_t size() const { return entries_.size(); }

    // The number of text, or none.
    std::uint32_t find(std::string_view text) const;
    // The number of text, adding it when it is new.
    std::uint32_t add(std::string_view text);

    void clear();

private:
    struct Entry {
        const char* bytes;
        std::uint32_t length;
        std::uint32_t hash;

        std::string_view text() const { return {bytes, length}; }
    };

    static std::uint32_t hashOf(std::string_view text);
    // The slot holding text's number, or the empty slot where it would go.
    std::size_t slotFor(std::string_view text, std::uint32_t hash) const;
    void grow();

    TextArena texts_;
    std::vector<Entry> entries_;
    // Number + 1 of the text in each slot, 0 for an empty slot; the slot
    // count is a power of two and at least twice the number of texts.
    std::vector<std::uint32_t> slots_;
};

} // namespace varnok
