// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/cleaning_steps.hpp"

#include "report/text_ops.hpp"

#include <cstring>

namespace varnok {
namespace {

// A tag is a "<" through the first ">" after it. A ">" with no "<" before
// it, and a "<" with no ">" after it, stay in the text. The text without
// its tags is built in scratch, which then changes places with text.
void removeMarkup(std::string& text, std::string& scratch)
{
    std::string& out = scratch;
    out.clear();
    std::size_t from = 0;
    while (true) {
        const auto open = text.find('<', from);
        const auto close = open == std::string::npos ? open : text.find('>', open + 1);
        if (close == std::string::npos)
            break;
        out.append(text, from, open - from);
        from = close + 1;
    }
    if (from == 0)
        return;
    out.append(text, from);
    text.swap(out);
}

// Removes the opening text through the first "]" that lies within 255
// characters of the opening's start, again and again; stops at the first
// opening without such a "]". A removal may join text into a new opening
// that starts just before it, so the search resumes that far back.
//
// The text is compacted in place in one pass: text[0, kept) is the text as
// the removals so far left it, text[next, end) what has not been looked at,
// so a removal moves nothing that follows it.
void removeRemarks(std::string& text, std::string_view opening)
{
    const std::size_t reach = opening.size() - 1; // how far back a joined opening may start
    std::size_t kept = 0;
    std::size_t next = 0;
    // Byte at position at of the text as it stands (kept part, then the rest).
    const auto byteAt = [&](std::size_t at) { return at < kept ? text[at] : text[next + (at - kept)]; };
    const auto currentSize = [&] { return kept + (text.size() - next); };
    const auto opensAt = [&](std::size_t at) {
        if (at + opening.size() > currentSize())
            return false;
        for (std::size_t i = 0; i < opening.size(); ++i)
            if (byteAt(at + i) != opening[i])
                return false;
        return true;
    };
    // The "]" within reach of an opening at start, as a position of the
    // text as it stands; npos when there is none.
    const auto closeOf = [&](std::size_t start) {
        for (std::size_t at = start; at < currentSize() && at - start < remarkReach; ++at)
            if (byteAt(at) == ']')
                return at;
        return std::string::npos;
    };
    std::size_t from = 0;
    while (true) {
        // An opening joined across the last removal, else the next one in the rest.
        std::size_t start = std::string::npos;
        for (std::size_t at = from; at < kept && start == std::string::npos; ++at)
            if (opensAt(at))
                start = at;
        if (start == std::string::npos) {
            const auto found = std::string_view(text).find(opening, next);
            if (found == std::string::npos)
                break;
            std::memmove(text.data() + kept, text.data() + next, found - next);
            kept += found - next;
            next = found;
            start = kept;
        }
        const std::size_t close = closeOf(start);
        if (close == std::string::npos)
            break;
        // Drop text[start, close]: the kept part ends before start, the rest
        // goes on after close.
        next += close + 1 - kept;
        kept = start;
        from = start >= reach ? start - reach : 0;
    }
    std::memmove(text.data() + kept, text.data() + next, text.size() - next);
    text.resize(kept + (text.size() - next));
}

} // namespace

void applyTextStep(const CleaningStep& step, std::string& text, std::string& scratch)
{
    switch (step.kind) {
    case StepKind::replace:
        if (text.find(step.find) != std::string::npos) // most lines hold none: copy nothing
            text = replaceEvery(text, step.find, step.replaceBy);
        break;
    case StepKind::removeMarkup:
        removeMarkup(text, scratch);
        break;
    case StepKind::removeRemark:
        removeRemarks(text, step.find);
        break;
    case StepKind::collapseBlanks:
        for (int pass = 0; pass < blankPasses && text.find(step.find) != std::string::npos; ++pass)
            text = replaceEvery(text, step.find, step.replaceBy);
        break;
    case StepKind::cutAtBreak: // the cuts insert lines: the cleaner makes them
    case StepKind::cutAfterParenthesis:
        break;
    }
}

} // namespace varnok
