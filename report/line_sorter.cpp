#include "report/line_sorter.hpp"

#include "report/name_comparison.hpp"
#include "storage/shared_text.hpp"

#include <algorithm>
#include <cstring>

namespace varnok {

namespace {

// Looking for repeated texts stops when fewer than a quarter of the first
// texts were repeats: then it would cost more than it saves.
constexpr std::size_t repeatSample = 1024;
constexpr std::size_t fewestRepeats = repeatSample / 4;

} // namespace

LineSorter::LineSorter(std::size_t count) { items_.reserve(count); }

void LineSorter::add(std::string_view text)
{
    if (lookForRepeats_ && items_.size() == repeatSample && repeats_ < fewestRepeats) {
        lookForRepeats_ = false;
        distinctTexts_.clear();
        firstPositions_ = {};
    }
    if (!lookForRepeats_) {
        items_.push_back(newItem(text));
        return;
    }
    const std::uint32_t distinct = distinctTexts_.add(text);
    if (distinct < firstPositions_.size()) {
        Item again = items_[firstPositions_[distinct]];
        again.position = static_cast<std::uint32_t>(items_.size());
        items_.push_back(again);
        ++repeats_;
    } else {
        firstPositions_.push_back(static_cast<std::uint32_t>(items_.size()));
        items_.push_back(newItem(text));
    }
}

LineSorter::Item LineSorter::newItem(std::string_view text)
{
    key_.clear();
    appendNameSortKey(key_, text);
    const std::string_view key = keys_.keep(key_);
    // Sort key bytes are never 0, so padding a short prefix with zeros keeps
    // the byte order of the keys.
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    return Item{prefix, key.data(), static_cast<std::uint32_t>(SharedText::checkedSize(key.size())),
                static_cast<std::uint32_t>(items_.size())};
}

bool LineSorter::less(const Item& a, const Item& b) const
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    if (a.key == b.key) // the same text met twice
        return false;
    if (a.length <= 8 || b.length <= 8)
        return a.length < b.length;
    const std::uint32_t common = std::min(a.length, b.length) - 8;
    const int order = std::memcmp(a.key + 8, b.key + 8, common);
    return order != 0 ? order < 0 : a.length < b.length;
}

std::vector<std::uint32_t> LineSorter::sortedOrder()
{
    if (items_.size() >= 2)
        sort(0, static_cast<std::ptrdiff_t>(items_.size()) - 1);
    std::vector<std::uint32_t> order;
    order.reserve(items_.size());
    for (const Item& item : items_)
        order.push_back(item.position);
    return order;
}

// The sub-ranges left by a partition are independent, so taking the smaller
// one first (to bound the recursion depth) gives the same result as taking
// the left one first.
void LineSorter::sort(std::ptrdiff_t lo, std::ptrdiff_t hi)
{
    while (lo < hi) {
        std::ptrdiff_t i = lo;
        std::ptrdiff_t j = hi;
        std::ptrdiff_t p = lo + (hi - lo) / 2;
        do {
            while (less(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(p)]))
                ++i;
            while (less(items_[static_cast<std::size_t>(p)], items_[static_cast<std::size_t>(j)]))
                --j;
            if (i <= j) {
                std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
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
