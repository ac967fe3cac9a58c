#pragma once

#include "storage/sort_keys.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace varnok {

// Below this many lines a sort takes about as long as starting a thread and
// opening its collator: shorter lists are sorted on one thread.
inline constexpr int linesWorthAThread = 2048;

// Orders texts by the name comparison with the program's quicksort, which
// partitions around the middle element: where texts that compare equal end
// up follows from its very steps. The texts' sort keys are kept by SortKeys.
class LineSorter {
public:
    // With a memo, texts it has seen cost no new key (see SortKeyMemo).
    explicit LineSorter(std::size_t count, SortKeyMemo* memo = nullptr);

    // Adds the next text; its position is the number added before it.
    void add(std::string_view text);
    // Adds the texts other was given, in its order, after these.
    void append(LineSorter&& other);

    // The positions of the added texts in sorted order.
    std::vector<std::uint32_t> sortedOrder();

private:
    void sort(std::ptrdiff_t lo, std::ptrdiff_t hi);

    SortKeys keys_;
};

} // namespace varnok
