#include "report/line_sorter.hpp"

#include "report/name_comparison.hpp"

#include <utility>

namespace varnok {

LineSorter::LineSorter(std::size_t count, SortKeyMemo* memo) : keys_(count, memo) {}

void LineSorter::add(std::string_view text) { keys_.add(text, appendNameSortKey); }

void LineSorter::append(LineSorter&& other) { keys_.append(std::move(other.keys_)); }

std::vector<std::uint32_t> LineSorter::sortedOrder()
{
    const std::vector<SortKeys::Item>& items = keys_.items();
    if (items.size() >= 2)
        sort(0, static_cast<std::ptrdiff_t>(items.size()) - 1);
    std::vector<std::uint32_t> order;
    order.reserve(items.size());
    for (const SortKeys::Item& item : items)
        order.push_back(item.position);
    return order;
}

// The sub-ranges left by a partition are independent, so taking the smaller
// one first (to bound the recursion depth) gives the same result as taking
// the left one first.
void LineSorter::sort(std::ptrdiff_t lo, std::ptrdiff_t hi)
{
    std::vector<SortKeys::Item>& items = keys_.items();
    const auto at = [&items](std::ptrdiff_t index) -> SortKeys::Item& {
        return items[static_cast<std::size_t>(index)];
    };
    while (lo < hi) {
        std::ptrdiff_t i = lo;
        std::ptrdiff_t j = hi;
        std::ptrdiff_t p = lo + (hi - lo) / 2;
        do {
            while (SortKeys::less(at(i), at(p)))
                ++i;
            while (SortKeys::less(at(p), at(j)))
                --j;
            if (i <= j) {
                std::swap(at(i), at(j));
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            sort(lo, j);
            lo = i;
        } else {
            sort(i, hi);
            hi = j;
        }
    }
}

} // namespace varnok
