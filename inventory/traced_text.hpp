// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// A working text that knows for each byte the place in the line it came from
// (its origin), and notes where the cleaning steps acted on it: how close to
// either end, and which origins each action covered. The remainder chain
// cleans pieces of a long line with it, and needs exactly that to know which
// pieces a later cleaning must look at again.
class TracedText {
public:
    static constexpr std::size_t none = std::string::npos;

    // The origins an action covered, first and last.
    struct Action {
        std::uint32_t first;
        std::uint32_t last;
    };

    // What a remark step met.
    struct RemarkScan {
        bool blocked = false;            // stopped at an opening with no "]" within reach
        std::uint32_t blockerOrigin = 0; // where that opening starts
        bool reachesPastEnd = false;     // an opening's reach goes on past the end of the piece
    };

    void clear();
    void push(char byte, std::uint32_t origin);

    std::string_view bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    std::uint32_t originAt(std::size_t at) const { return origins_[at]; }

    // Every occurrence of find becomes replaceBy (one byte at most), from
    // left to right, never overlapping.
    void replaceEvery(std::string_view find, std::string_view replaceBy);
    // The opening through the first "]" within reach of its start, again and
    // again, as the line cleaning does; stops at an opening with none. When
    // endIsLineEnd is false, an opening whose reach passes the end of the
    // piece ends the scan with reachesPastEnd.
    RemarkScan removeRemarks(std::string_view opening, std::size_t reach, bool endIsLineEnd);

    const std::vector<Action>& actions() const { return actions_; }
    // The fewest bytes that stood between an action and the start (or end)
    // of the text it acted on; none when nothing was done.
    std::size_t closestToStart() const { return closestToStart_; }
    std::size_t closestToEnd() const { return closestToEnd_; }
    // True when a replacement put in a byte of bytes (a "<" or ">").
    bool putIn(char byte) const;

private:
    void noteAction(std::size_t start, std::size_t end, std::size_t size, std::uint32_t first, std::uint32_t last);

    std::string bytes_;
    std::vector<std::uint32_t> origins_;
    std::string nextBytes_;
    std::vector<std::uint32_t> nextOrigins_;
    std::vector<Action> actions_;
    std::size_t closestToStart_ = none;
    std::size_t closestToEnd_ = none;
    std::string putIn_;
};

} // namespace varnok
