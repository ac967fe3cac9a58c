// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/remainder_chain.hpp"
#include "report/text_list.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace varnok {

// Cleans a line of many entries, each closed by ") ", in time that grows
// with the line rather than with the line times its entries, with the same
// results as running every step on each remainder in turn.
//
// It takes a line only when that line is the ") " remainder that the
// cleaning of the line before it inserted, unchanged since; otherwise the
// line is cleaned by every step.
//
// A remainder taken is cleaned one of two ways. When no step before the ") "
// cut would change it or any piece of it, those steps are passed over and it
// is cut at once. Otherwise a RemainderChain cleans it and each remainder cut
// from it, looking again only where the round before acted, until a tag may
// have formed (a "<" before a ">"): that line gets every step.
class RemainderShortcut {
public:
    // False when the shortcut can take no line now: no remainder is noted
    // and no chain is under way (most lines of a report).
    bool mayTakeALine() const { return noted_ || chain_; }

    // Cleans line index with a remainder chain when the shortcut takes it and
    // it needs the steps before the cut; nothing when every step, or the cut
    // at once, must clean it. The cleaned text stays valid until the next
    // call.
    std::optional<std::string_view> cleanByChain(TStringList& lines, int index);

    // True when line index is a remainder taken that no step before the
    // ") " cut would change: its cleaning may start at that cut.
    bool startsAtTheCut(const TStringList& lines, int index) const;

    // Notes the ") " remainder that the cleaning of a line (by every step, or
    // from its cut when fromTheCut) inserted after it at index, or that it
    // inserted none.
    void noteRemainder(std::optional<std::string_view> remainder, int index, bool fromTheCut)
    {
        noted_.reset();
        if (remainder)
            noteCut(*remainder, index, fromTheCut);
    }

private:
    struct Remainder {
        int index;
        std::string_view text;
        bool changedBeforeTheCut; // some step before the cut changes it or a piece of it
    };
    void noteCut(std::string_view remainder, int index, bool fromTheCut);
    bool isNoted(const TStringList& lines, int index) const;

    std::optional<Remainder> noted_;
    std::unique_ptr<RemainderChain> chain_;
};

} // namespace varnok
