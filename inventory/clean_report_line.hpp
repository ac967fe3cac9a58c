#pragma once

#include "inventory/remainder_chain.hpp"
#include "report/text_list.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// Reduces line index of a report's line list to plain text: cut at the first
// "<BR>", markup and a few entities removed, the decorations of item lines
// removed, blank runs collapsed, cut after the first ") ", the category
// headings removed, trimmed. Each cut inserts what follows it as a new line
// right after line index (the ") " remainder first in the list, so the pieces
// stand in their order), to be cleaned in its own turn. The line itself keeps
// its raw text. Throws the list-index error for a bad index.
std::string cleanReportLine(TStringList& lines, int index);

// Cleans the lines of one pass over a report, as cleanReportLine does. It
// remembers the ") " remainder it inserted last. When none of the steps
// before that cut would change it, it passes over those steps for it: a line
// of many entries each closed by ") " is cleaned in linear time. Otherwise a
// RemainderChain cleans it and the remainders cut from it in turn, looking
// again only where the turn before acted.
class ReportLineCleaner {
public:
    // The cleaned text stays valid until the next call.
    std::string_view clean(TStringList& lines, int index);

private:
    struct LastCut {
        int index;
        std::string_view text;
        bool inert;
    };
    bool isLastCut(const TStringList& lines, int index) const;

    std::optional<LastCut> lastCut_;
    std::unique_ptr<RemainderChain> chain_;
    std::string text_;    // the working text of the line being cleaned
    std::string scratch_; // room for building its next form
};

} // namespace varnok
