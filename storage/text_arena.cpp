// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/text_arena.hpp"

#include <cstring>

namespace varnok {

std::string_view TextArena::keep(std::string_view text)
{
    if (text.empty())
        return {};
    char* kept = room(text.size());
    std::memcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}

char* TextArena::room(std::size_t size)
{
    if (size > blockSize / 4) {
        // A long text gets a block of its own; short ones go on filling the
        // current block.
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        return blocks_.back().get();
    }
    if (size > blockRoom_) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        free_ = blocks_.back().get();
        blockRoom_ = blockSize;
    }
    char* kept = free_;
    free_ += size;
    blockRoom_ -= size;
    return kept;
}

void TextArena::clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    free_ = nullptr;
    blockRoom_ = 0;
}

} // namespace varnok
