#pragma once

#include "storage/text_arena.hpp"
#include "storage/text_numbering.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class SortKeyMemo;

// The sort keys of texts to be sorted, kept in an arena with an 8-byte prefix
// beside each, so most comparisons touch no other memory. A text met again
// (tally lists may repeat their lines) takes the key of its first occurrence
// instead of a key computed anew, as long as the texts do repeat.
class SortKeys {
public:
    // One text's key and the text's position among those added.
    struct Item {
        std::uint64_t prefix; // the key's first 8 bytes, padded with zeros
        const char* key;
        std::uint32_t length;
        std::uint32_t position;
    };

    // With a memo, keys are taken from it and kept in it (see SortKeyMemo).
    explicit SortKeys(std::size_t count, SortKeyMemo* memo = nullptr);

    // Adds the next text; makeKey(out, text) appends its key to out. Key
    // bytes are never 0, so a prefix padded with zeros keeps the key order.
    template <class MakeKey>
    void add(std::string_view text, MakeKey&& makeKey)
    {
        if (addRepeat(text))
            return;
        key_.clear();
        makeKey(key_, text);
        addKey(key_);
    }

    std::vector<Item>& items() { return items_; }

    // Adds the items of other after these, as if its texts had been added
    // here, keeping its keys where they are. Neither may have a memo.
    void append(SortKeys&& other);

    // The byte order of the two items' keys; inline, as a sort calls it most.
    static bool less(const Item& a, const Item& b)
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

private:
    // Adds text as a repeat of an earlier text when it is one.
    bool addRepeat(std::string_view text);
    void addKey(std::string_view key);

    SortKeyMemo* memo_;

    std::string key_; // the key being computed
    TextArena keys_;
    std::vector<TextArena> appendedKeys_; // the keys of appended items
    std::vector<Item> items_;
    // The distinct texts met so far, and the position of each one's first
    // item, while repeats are looked for.
    TextNumbering distinctTexts_;
    std::vector<std::uint32_t> firstPositions_;
    bool lookForRepeats_ = true;
    std::size_t repeats_ = 0;
};

// The keys of every text sorted with it, kept for later sorts: a tally sorts
// its end inventory and then the start inventory made from it, which holds
// mostly the same lines, and a key costs the collator thousands of
// instructions where finding it again costs a hash lookup.
class SortKeyMemo {
private:
    friend class SortKeys;
    TextNumbering texts_;
    std::vector<SortKeys::Item> known_; // by the text's number; positions unused
    TextArena keys_;
};

} // namespace varnok
