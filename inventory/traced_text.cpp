// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/traced_text.hpp"

#include <algorithm>

namespace varnok {

// Keeps a text and the origin of each of its bytes in two parallel arrays, so every edit has to
// change bytes_ and origins_ alike. A caller pushes the bytes with their origins, runs the
// replacement and remark steps in turn, then reads the result and what was noted. Both steps
// report to noteAction, which measures distances in the text as it stood at that moment, not as it
// was first pushed. Actions, distances and put-in bytes add up over the steps until clear().
void TracedText::clear()
{
    bytes_.clear();
    origins_.clear();
    actions_.clear();
    closestToStart_ = none;
    closestToEnd_ = none;
    putIn_.clear();
}

void TracedText::push(char byte, std::uint32_t origin)
{
    bytes_.push_back(byte);
    origins_.push_back(origin);
}

bool TracedText::putIn(char byte) const { return putIn_.find(byte) != std::string::npos; }

void TracedText::noteAction(std::size_t start, std::size_t end, std::size_t size, std::uint32_t first,
                            std::uint32_t last)
{
    actions_.push_back({first, last});
    // Both distances start at none, the largest value, so the first action sets them. An action on
    // [3, 5) of a 12-byte text gives 3 and 7.
    closestToStart_ = std::min(closestToStart_, start);
    closestToEnd_ = std::min(closestToEnd_, size - end);
}

void TracedText::replaceEvery(std::string_view find, std::string_view replaceBy)
{
    // find must not be empty: it would match at from again and again, and the loop would not move
    // on.
    auto at = bytes_.find(find);
    if (at == std::string::npos)
        return;
    // The result is built aside and swapped in at the end, so the positions found in bytes_ stay
    // valid throughout the loop.
    nextBytes_.clear();
    nextOrigins_.clear();
    std::size_t from = 0;
    for (; at != std::string::npos; at = bytes_.find(find, from)) {
        nextBytes_.append(bytes_, from, at - from);
        nextOrigins_.insert(nextOrigins_.end(), origins_.begin() + static_cast<std::ptrdiff_t>(from),
                            origins_.begin() + static_cast<std::ptrdiff_t>(at));
        if (!replaceBy.empty()) {
            nextBytes_.push_back(replaceBy.front());
            // The byte put in takes the origin of the first byte it replaces: two bytes of origins
            // 7 and 8 become one of origin 7, while the action covers 7 to 8.
            nextOrigins_.push_back(origins_[at]);
            if (putIn_.find(replaceBy.front()) == std::string::npos)
                putIn_.push_back(replaceBy.front());
        }
        const std::size_t end = at + find.size();
        noteAction(at, end, bytes_.size(), origins_[at], origins_[end - 1]);
        from = end;
    }
    nextBytes_.append(bytes_, from);
    nextOrigins_.insert(nextOrigins_.end(), origins_.begin() + static_cast<std::ptrdiff_t>(from), origins_.end());
    bytes_.swap(nextBytes_);
    origins_.swap(nextOrigins_);
}

// Compacts in place, as the line cleaning's remark removal does: [0, kept)
// is the text as the removals left it, [next, end) what is still to come.
TracedText::RemarkScan TracedText::removeRemarks(std::string_view opening, std::size_t reach, bool endIsLineEnd)
{
    RemarkScan scan;
    // A removal joins the text before it to the text after it. An opening formed by that join
    // starts at most this many bytes before it.
    const std::size_t joinReach = opening.size() - 1;
    std::size_t kept = 0;
    std::size_t next = 0;
    const auto currentSize = [&] { return kept + (bytes_.size() - next); };
    // Turns a position in the current text into an index of the buffer, skipping the hole [kept,
    // next). With kept 4 and next 9, position 3 is index 3 and position 6 is index 11.
    const auto place = [&](std::size_t at) { return at < kept ? at : next + (at - kept); };
    const auto opensAt = [&](std::size_t at) {
        if (at + opening.size() > currentSize())
            return false;
        for (std::size_t i = 0; i < opening.size(); ++i)
            if (bytes_[place(at + i)] != opening[i])
                return false;
        return true;
    };
    // Moves only the border between the two parts; the current text stays the same, byte for byte.
    const auto moveDown = [&](std::size_t until) {
        std::copy(bytes_.begin() + static_cast<std::ptrdiff_t>(next),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(until),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(kept));
        std::copy(origins_.begin() + static_cast<std::ptrdiff_t>(next),
                  origins_.begin() + static_cast<std::ptrdiff_t>(until),
                  origins_.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += until - next;
        next = until;
    };
    std::size_t from = 0;
    while (true) {
        std::size_t start = none;
        // Openings that begin in the kept part come first, since they lie further left than what
        // find can meet from next on.
        for (std::size_t at = from; at < kept && start == none; ++at)
            if (opensAt(at))
                start = at;
        if (start == none) {
            const auto found = bytes_.find(opening, next);
            if (found == std::string::npos)
                break;
            moveDown(found);
            start = kept;
        }
        std::size_t close = none;
        for (std::size_t at = start; at < currentSize() && at - start < reach && close == none; ++at)
            if (bytes_[place(at)] == ']')
                close = at;
        if (close == none) {
            // With reach 10 and size 100, an opening at 95 could still find its "]" beyond the
            // piece; one at 90 has its whole reach in view, so it is a blocker.
            if (!endIsLineEnd && start + reach > currentSize())
                scan.reachesPastEnd = true;
            else
                scan = {true, origins_[place(start)], false};
            break;
        }
        noteAction(start, close + 1, currentSize(), origins_[place(start)], origins_[place(close)]);
        // close is a position in the current text, so this moves next just past the "]". With kept
        // 6, next 10, start 5 and close 8, next becomes 13 and kept 5.
        next += close + 1 - kept;
        kept = start;
        from = start >= joinReach ? start - joinReach : 0;
    }
    // Runs however the scan ended, so an opening that stopped it stays in the text with all that
    // follows.
    moveDown(bytes_.size());
    bytes_.resize(kept);
    origins_.resize(kept);
    return scan;
}

} // namespace varnok
