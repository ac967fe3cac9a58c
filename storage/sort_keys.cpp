/*
 * Gathers the items a later sort compares, computing a key only for a text not recognised as a
 * repeat. Each add tries addRepeat first, which copies an earlier item under a new position; when
 * it returns false, the caller computes the key and addKey stores it. A text that addRepeat has
 * just numbered must get its item from addKey next, or numbers and items fall out of step.
 */
#include "storage/sort_keys.hpp"

#include "storage/shared_text.hpp"

namespace varnok {

namespace {

// Looking for repeated texts stops when fewer than a quarter of the first
// texts were repeats: then it would cost more than it saves.
constexpr std::size_t repeatSample = 1024;
constexpr std::size_t fewestRepeats = repeatSample / 4;

} // namespace

SortKeys::SortKeys(std::size_t count, SortKeyMemo* memo) : memo_(memo) { items_.reserve(count); }

bool SortKeys::addRepeat(std::string_view text)
{
    if (memo_ != nullptr) {
        const std::uint32_t number = memo_->texts_.add(text);
        // Numbers run from 0, so a number equal to the count of known items belongs to a new text.
        if (number == memo_->known_.size())
            return false; // addKey remembers it
        Item again = memo_->known_[number];
        again.position = static_cast<std::uint32_t>(items_.size());
        items_.push_back(again);
        return true;
    }
    // Tested once, before the 1025th text: 255 repeats end the search, 256 keep it going.
    if (lookForRepeats_ && items_.size() == repeatSample && repeats_ < fewestRepeats) {
        lookForRepeats_ = false;
        distinctTexts_.clear();
        firstPositions_ = {};
    }
    if (!lookForRepeats_)
        return false;
    const std::uint32_t distinct = distinctTexts_.add(text);
    if (distinct < firstPositions_.size()) {
        Item again = items_[firstPositions_[distinct]];
        again.position = static_cast<std::uint32_t>(items_.size());
        items_.push_back(again);
        ++repeats_;
        return true;
    }
    firstPositions_.push_back(static_cast<std::uint32_t>(items_.size()));
    return false;
}

void SortKeys::addKey(std::string_view computed)
{
    const std::string_view key = (memo_ != nullptr ? memo_->keys_ : keys_).keep(computed);
    std::uint64_t prefix = 0;
    // The first byte lands highest, so comparing integers compares bytes in order: "ab" gives
    // 0x6162000000000000.
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    items_.push_back(Item{prefix, key.data(), static_cast<std::uint32_t>(SharedText::checkedSize(key.size())),
                          static_cast<std::uint32_t>(items_.size())});
    if (memo_ != nullptr)
        memo_->known_.push_back(items_.back());
}

void SortKeys::append(SortKeys&& other)
{
    // With 3 items here, the other's position 0 becomes 3.
    const auto offset = static_cast<std::uint32_t>(items_.size());
    items_.reserve(items_.size() + other.items_.size());
    for (Item item : other.items_) {
        item.position += offset;
        items_.push_back(item);
    }
    // The copied items point into these arenas, which must therefore live as long as the items.
    appendedKeys_.push_back(std::move(other.keys_));
    for (TextArena& keys : other.appendedKeys_)
        appendedKeys_.push_back(std::move(keys));
    other.items_.clear();
    // Repeats of texts before the appended ones are no longer looked for.
    lookForRepeats_ = false;
    distinctTexts_.clear();
    firstPositions_ = {};
}

} // namespace varnok
