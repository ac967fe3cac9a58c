#include "inventory/clean_report_line.hpp"

#include "inventory/cleaning_steps.hpp"
#include "report/cp1250.hpp"
#include "report/text_ops.hpp"
#include "storage/bytes_present.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace varnok {
namespace {

using namespace cleaning;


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

// Where the "]" closing a remark that opens at start lies, counted from
// start: the first one within 255 characters of it; npos when there is none.
std::size_t remarkEnd(std::string_view text, std::size_t start) { return text.substr(start, remarkReach).find(']'); }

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

// True when step leaves text as it is, and every piece of text as well.
bool leavesEveryPieceUnchanged(const CleaningStep& step, std::string_view text)
{
    switch (step.step) {
    case Step::removeMarkup: {
        // Only a "<" with a ">" somewhere after it starts a tag.
        const auto open = text.find('<');
        return open == std::string_view::npos || text.find('>', open + 1) == std::string_view::npos;
    }
    case Step::removeRemark:
        // No opening has its "]" within reach, wherever a piece starts.
        for (auto start = text.find(step.find); start != std::string_view::npos;
             start = text.find(step.find, start + 1))
            if (remarkEnd(text, start) != std::string_view::npos)
                return false;
        return true;
    default:
        return text.find(step.find) == std::string_view::npos;
    }
}

// True when neither the "<BR>" cut nor any step before the ") " cut would
// change text or any piece of it (each only shortens the text where it finds
// something it acts on). A line of many entries closed by ") " then costs
// one such look, not a cleaning of all that follows each entry.
bool nothingToCleanBeforeTheCut(std::string_view text)
{
    for (const CleaningStep& step : cleaningSteps) {
        if (step.step == Step::cutAfterParenthesis)
            return true;
        if (!leavesEveryPieceUnchanged(step, text))
            return false;
    }
    return true;
}

// A ") " remainder a cleaning inserted.
struct CutRemainder {
    std::string_view text;
    bool inert; // no step before the cut would change it or any piece of it
};

class LineCleaner {
public:
    // text and scratch are working buffers, kept from line to line so that
    // their memory is reused.
    LineCleaner(TStringList& lines, int index, std::string& text, std::string& scratch)
        : lines_(lines), index_(index), text_(text), scratch_(scratch)
    {
    }

    // Cleans the line. When rawIsInert, the steps before the ") " cut are
    // known to change nothing: they are passed over, and the cut is made on
    // the line itself, sharing its bytes.
    std::string_view run(bool rawIsInert)
    {
        const std::string_view raw = lines_.at(index_);
        const std::string_view line = trimmed(raw);
        lineOffset_ = static_cast<std::size_t>(line.data() - raw.data());
        const auto cut = std::ranges::find(cleaningSteps, Step::cutAfterParenthesis, &CleaningStep::step);
        if (rawIsInert) {
            cutLineAfterParenthesis(line, cut->find);
        } else {
            for (const CleaningStep& step : std::span(std::begin(cleaningSteps), cut))
                apply(step, line);
            cutAfterParenthesis(cut->find);
        }
        for (const CleaningStep& step : std::span(cut + 1, std::end(cleaningSteps)))
            apply(step, line);
        return trimmed(text_);
    }

    // The ") " remainder this run inserted, and whether nothing before that
    // cut would change it.
    std::optional<CutRemainder> remainder() const { return remainder_; }

private:
    // The first step: works on the raw line itself, so the remainder shares
    // the line's bytes and only what stands before the cut is copied into
    // the working text.
    void cutAtBreak(std::string_view line, std::string_view tag)
    {
        const auto at = line.find(tag);
        if (at == std::string_view::npos) {
            text_.assign(line);
            return;
        }
        const std::size_t rest = at + tag.size();
        lines_.insertPieceOf(index_ + 1, index_, lineOffset_ + rest, line.size() - rest);
        text_.assign(line.substr(0, at));
    }

    // The cut of a line known to need no cleaning before it: made on the
    // line itself, so nothing after the cut is copied.
    void cutLineAfterParenthesis(std::string_view line, std::string_view mark)
    {
        const auto at = line.find(mark);
        if (at == std::string_view::npos) {
            text_.assign(line);
            return;
        }
        const std::size_t rest = at + mark.size();
        lines_.insertPieceOf(index_ + 1, index_, lineOffset_ + rest, line.size() - rest);
        remainder_ = CutRemainder{lines_.at(index_ + 1), true};
        text_.assign(line.substr(0, at + 1));
    }

    void cutAfterParenthesis(std::string_view mark)
    {
        const auto at = text_.find(mark);
        if (at == std::string::npos)
            return;
        const std::size_t rest = at + mark.size();
        const SharedText shared(std::move(text_));
        const std::string_view whole = shared.view();
        lines_.insertShared(index_ + 1, shared, rest, whole.size() - rest);
        const std::string_view remainder = whole.substr(rest);
        remainder_ = CutRemainder{remainder, nothingToCleanBeforeTheCut(remainder)};
        text_.assign(whole.substr(0, at + 1));
    }

    // Runs one step, unless the working text lacks the first byte of what
    // the step looks for (most lines hold none of them).
    void apply(const CleaningStep& step, std::string_view line)
    {
        if (step.step == Step::cutAtBreak) {
            applyStep(step, line);
            return;
        }
        // The set of bytes stays a superset of the text's: steps only remove
        // text or put in the bytes of their replacement, which are added.
        if (!bytes_)
            bytes_.emplace(text_);
        if (!bytes_->hasEveryByteOf(step.find))
            return;
        applyStep(step, line);
        bytes_->add(step.replaceBy);
    }

    void applyStep(const CleaningStep& step, std::string_view line)
    {
        switch (step.step) {
        case Step::replace:
            if (text_.find(step.find) != std::string::npos) // most lines hold none: copy nothing
                text_ = replaceEvery(text_, step.find, step.replaceBy);
            break;
        case Step::removeMarkup:
            removeMarkup(text_, scratch_);
            break;
        case Step::removeRemark:
            removeRemarks(text_, step.find);
            break;
        case Step::collapseBlanks:
            for (int pass = 0; pass < blankPasses && text_.find(step.find) != std::string::npos; ++pass)
                text_ = replaceEvery(text_, step.find, step.replaceBy);
            break;
        case Step::cutAtBreak:
            cutAtBreak(line, step.find);
            break;
        case Step::cutAfterParenthesis:
            cutAfterParenthesis(step.find);
            break;
        }
    }

    TStringList& lines_;
    int index_;
    std::size_t lineOffset_ = 0;
    std::string& text_;
    std::string& scratch_;
    std::optional<CutRemainder> remainder_;
    std::optional<BytesPresent> bytes_;
};

} // namespace

std::string_view ReportLineCleaner::clean(TStringList& lines, int index)
{
    if (chain_ && chain_->holds(lines, index)) {
        if (const auto cleaned = chain_->clean(lines, index))
            return *cleaned;
        // A tag may have formed: this turn takes every step, on the exact text.
        lines.replace(index, chain_->exactText());
    } else if (lastCut_ && !lastCut_->inert && isLastCut(lines, index)) {
        chain_ = RemainderChain::startOn(lines, index);
        if (chain_)
            if (const auto cleaned = chain_->clean(lines, index))
                return *cleaned;
    }
    chain_.reset();
    const bool inert = lastCut_ && lastCut_->inert && isLastCut(lines, index);
    LineCleaner cleaner(lines, index, text_, scratch_);
    const std::string_view cleaned = cleaner.run(inert);
    lastCut_.reset();
    if (const auto remainder = cleaner.remainder())
        lastCut_ = LastCut{index + 1, remainder->text, remainder->inert};
    return cleaned;
}

bool ReportLineCleaner::isLastCut(const TStringList& lines, int index) const
{
    const std::string_view line = lines.at(index);
    return lastCut_->index == index && lastCut_->text.data() == line.data() && lastCut_->text.size() == line.size();
}

std::string cleanReportLine(TStringList& lines, int index)
{
    return std::string(ReportLineCleaner().clean(lines, index));
}

} // namespace varnok
