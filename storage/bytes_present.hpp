// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <bitset>
#include <string_view>

namespace varnok {

// Which byte values a text holds: a pattern with a byte the text lacks cannot
// occur in it, so most searches of a short line need not run.
class BytesPresent {
public:
    explicit BytesPresent(std::string_view text) { add(text); }

    // Counts the bytes of text as present too (after text went into it).
    void add(std::string_view text)
    {
        for (const char c : text)
            bits_.set(static_cast<unsigned char>(c));
    }

    // True when pattern is not empty and every byte of it is present: only
    // then can the pattern occur in the text.
    bool hasEveryByteOf(std::string_view pattern) const
    {
        return !pattern.empty() &&
               std::ranges::all_of(pattern, [this](char c) { return bits_.test(static_cast<unsigned char>(c)); });
    }

private:
    std::bitset<256> bits_;
};

} // namespace varnok
