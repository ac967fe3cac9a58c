// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace varnok {

// Copies of texts, kept in large blocks until the arena is cleared or goes.
// A copy never moves, so views of it stay valid; many short texts cost a few
// allocations, and no buffer is ever doubled and copied.
class TextArena {
public:
    // A copy of text that stays where it is until clear().
    std::string_view keep(std::string_view text);
    // Room for size bytes (at least one) that stays where it is until clear().
    char* room(std::size_t size);

    void clear();

private:
    static constexpr std::size_t blockSize = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;      // where the current block's unused bytes start
    std::size_t blockRoom_ = 0; // how many there are
};

} // namespace varnok
