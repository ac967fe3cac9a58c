// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/remainder_shortcut.hpp"
#include "report/text_list.hpp"
#include "storage/bytes_present.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// Reduces the lines of a report's line list to plain text, one at a time:
// the raw line trimmed, then the steps of the cleaning table in order (cut
// at the first "<BR>", markup and a few entities removed, the decorations of
// item lines removed, blank runs collapsed, cut after the first ") ", the
// category headings removed), then trimmed again. Each cut inserts what
// follows it as a new line right after the line cleaned (the ") " remainder
// first in the list, so the pieces stand in their order), to be cleaned in
// its own round. The line itself keeps its raw text.
//
// One cleaner serves one pass over a report, so that its remainder shortcut
// can clean long chains of ") " remainders in linear time.
class ReportLineCleaner {
public:
    enum class Shortcut { use, leaveOut };

    // leaveOut runs every step on every line: the results are the same,
    // which the fuzz target checks.
    explicit ReportLineCleaner(Shortcut shortcut = Shortcut::use);

    // Cleans line index of lines. The cleaned text stays valid until the
    // next call. Throws the list-index error for a bad index.
    std::string_view clean(TStringList& lines, int index);

private:
    std::optional<RemainderShortcut> shortcut_;
    std::string text_;    // the working text of the line being cleaned
    std::string scratch_; // room for building its next form
};

// Cleans one raw line of a report alone, in a list of its own, as the
// section pass cleans it: calls visit with the cleaned text of the line and
// then of each piece its cleaning cuts off, in the order the pass visits
// them, until visit returns true (a long line's later pieces are then never
// cleaned). Gives how many texts were cleaned: when visit never stops it, how
// many lines of the pass the raw line became.
int cleanAlone(std::string_view rawLine, const std::function<bool(std::string_view cleaned)>& visit);

} // namespace varnok
