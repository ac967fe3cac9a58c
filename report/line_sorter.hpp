#pragma once

#include "storage/text_arena.hpp"
#include "storage/text_numbering.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// Orders texts by the name comparison with the program's quicksort, which
// partitions around the middle element: where texts that compare equal end
// up follows from its very steps. Sort keys are kept in an arena with an
// 8-byte prefix beside each, so most comparisons touch no other memory. A
// text met again (tally lists may repeat their lines) takes the key of the
// first one instead of a key computed anew, as long as the texts do repeat.
class LineSorter {
public:
    explicit LineSorter(std::size_t count);

    // Adds the next text; its position is the number added before it.
    void add(std::string_view text);

    // The positions of the added texts in sorted order.
    std::vector<std::uint32_t> sortedOrder();

private:
    struct Item {
        std::uint64_t prefix;
        const char* key;
        std::uint32_t length;
        std::uint32_t position;
    };
    bool less(const Item& a, const Item& b) const;
    void sort(std::ptrdiff_t lo, std::ptrdiff_t hi);
    Item newItem(std::string_view text);

    std::string key_; // the key being computed
    TextArena keys_;
    std::vector<Item> items_;
    // The distinct texts met so far, and the position of each one's first
    // item, while repeats are looked for.
    TextNumbering distinctTexts_;
    std::vector<std::uint32_t> firstPositions_;
    bool lookForRepeats_ = true;
    std::size_t repeats_ = 0;
};

} // namespace varnok
