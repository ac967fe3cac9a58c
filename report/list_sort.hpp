#pragma once

#include "report/text_arena.hpp"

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

    // Adds the next text, which must stay valid until sortedOrder(); its
    // position is the number added before it.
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
    // An earlier text: its item's position + 1 (0 for a free place) and hash.
    struct Seen {
        std::uint32_t positionAfter = 0;
        std::uint32_t hash = 0;
    };

    bool less(const Item& a, const Item& b) const;
    void sort(std::ptrdiff_t lo, std::ptrdiff_t hi);
    Item newItem(std::string_view text);
    // The place of text among the earlier texts, or the free place for it.
    std::size_t placeOf(std::string_view text, std::uint32_t hash) const;
    void makeRoomForSeen(std::size_t count);

    std::string key_; // the key being computed
    TextArena keys_;
    std::vector<Item> items_;
    std::vector<std::string_view> texts_;
    std::vector<Seen> seen_; // open addressing, at most half full
    bool lookForRepeats_ = true;
    std::size_t repeats_ = 0;
};

} // namespace varnok
