// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/remainder_chain.hpp"

#include "inventory/cleaning_steps.hpp"
#include "report/text_ops.hpp"

#include <algorithm>
#include <span>
#include <utility>

namespace varnok {
namespace {

// No step may act this near to either end of a window: more than the
// longest text a step looks for, so nothing it finds reaches across.
constexpr std::size_t margin = 16;
// How far around the places where the last round acted a round looks again.
constexpr std::size_t around = 2 * margin;

// Looks only at the steps before the cut, the ones run on windows. The headings removed after the
// cut may be longer than the margin, since cutAndFinish searches the whole cleaned text for them.
constexpr bool marginExceedsEveryPatternBeforeTheCut()
{
    for (const CleaningStep& step : cleaningSteps) {
        if (step.kind == StepKind::cutAfterParenthesis)
            return true;
        if (step.find.size() >= margin)
            return false;
    }
    return true;
}
// cutAndFinish notes the last byte kept when its match count, which starts at 1, equals this
// number. With 0 it would never note one.
static_assert(keptBytesOfCut(*cutAfterParenthesisStep()) > 0, "the chain's text keeps the start of the cut's find");
static_assert(marginExceedsEveryPatternBeforeTheCut(),
              "a window's margin must be longer than any text a step looks for");

// The cast matters where char is signed: accented letters lie above 127 and would otherwise be
// negative and pass as blanks.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// True when a "<" stands before a ">": the text may hold a tag.
template <typename Bytes>
bool openedBeforeClosed(Bytes&& forEachByte)
{
    // The order decides: "a > b < c" gives false, "a < b > c" gives true.
    bool opened = false;
    bool tag = false;
    forEachByte([&](char c) {
        opened = opened || c == '<';
        tag = tag || (opened && c == '>');
    });
    return tag;
}

} // namespace

// The bytes stay at their places for the whole chain. A removal only marks a byte dead, so a place
// means the same in every round and no text is moved.
RemainderChain::RemainderChain(std::string_view text)
    : bytes_(text), size_(static_cast<std::uint32_t>(text.size())), forward_(text.size(), 0), backward_(text.size(), 0),
      end_(size_)
{
}

// Gives null for a text too long for the place type or one that may hold a tag, because the
// windows run neither the markup step nor the cut at "<BR>". The caller then has to clean the line
// another way.
std::unique_ptr<RemainderChain> RemainderChain::startOn(const TStringList& lines, int index)
{
    const std::string_view text = lines.at(index);
    if (text.size() >= none || openedBeforeClosed([&](auto&& visit) {
            for (const char c : text)
                visit(c);
        }))
        return nullptr;
    std::unique_ptr<RemainderChain> chain(new RemainderChain(text));
    chain->heldIndex_ = index;
    chain->heldData_ = text.data();
    chain->heldSize_ = text.size();
    return chain;
}

// Knows the line by its index, address and length instead of comparing bytes, so the test costs
// the same however long the remainder is. A heldIndex_ of -1, set when a round made no cut,
// matches no line.
bool RemainderChain::holds(const TStringList& lines, int index) const
{
    if (index != heldIndex_ || index >= lines.count())
        return false;
    const std::string_view line = lines.at(index);
    return line.data() == heldData_ && line.size() == heldSize_;
}

// Gives at itself when it is live, and size_ when no live byte follows; the result may lie beyond
// end_, so callers compare it. With 3, 4 and 5 dead and 6 live, a walk from 3 leaves all three
// pointing at 6.
std::uint32_t RemainderChain::nextLive(std::uint32_t at)
{
    std::uint32_t live = at;
    while (live < size_ && !isLive(live))
        live = forward_[live];
    while (at < live && !isLive(at)) // later walks jump straight there
        at = std::exchange(forward_[at], live);
    return live;
}

// The walk uses a signed 64-bit place so that it can step to -1, before the first byte, which is
// returned as none. With 3, 4 and 5 dead and 2 live, a walk from 5 stores 3, that is 1 + 2, in all
// three.
std::uint32_t RemainderChain::previousLive(std::uint32_t at)
{
    // backward_ holds 1 + a place before the dead byte, 0 for none.
    std::int64_t live = at;
    while (live >= 0 && !isLive(static_cast<std::uint32_t>(live)))
        live = static_cast<std::int64_t>(backward_[static_cast<std::size_t>(live)]) - 1;
    for (std::int64_t dead = at; dead > live && !isLive(static_cast<std::uint32_t>(dead));)
        dead = static_cast<std::int64_t>(
                   std::exchange(backward_[static_cast<std::size_t>(dead)], static_cast<std::uint32_t>(live + 1))) -
               1;
    return live < 0 ? none : static_cast<std::uint32_t>(live);
}

// Links the byte to its direct neighbours, dead or not; the walks shorten the links later. In
// backward_, at stands for 1 + (at - 1), so byte 0 gets 0, which means nothing before it.
void RemainderChain::kill(std::uint32_t at)
{
    forward_[at] = at + 1;
    backward_[at] = at;
}

// Counts live bytes, not places, and stops early at the last live byte before end_. walkLeft does
// the same towards textStart_.
std::uint32_t RemainderChain::walkRight(std::uint32_t from, std::size_t count)
{
    for (; count > 0; --count) {
        const std::uint32_t next = nextLive(from + 1);
        if (next >= end_)
            break;
        from = next;
    }
    return from;
}

std::uint32_t RemainderChain::walkLeft(std::uint32_t from, std::size_t count)
{
    for (; count > 0 && from > textStart_; --count) {
        const std::uint32_t previous = previousLive(from - 1);
        if (previous == none || previous < textStart_)
            break;
        from = previous;
    }
    return from;
}

bool RemainderChain::mayHoldTag()
{
    return openedBeforeClosed([&](auto&& visit) {
        for (std::uint32_t at = nextLive(lineStart_); at < end_; at = nextLive(at + 1))
            visit(bytes_[at]);
    });
}

std::string RemainderChain::exactText() const
{
    // A const method cannot call nextLive, which rewrites links as it walks, so each byte is
    // tested in turn.
    std::string text;
    for (std::uint32_t at = lineStart_; at < end_; ++at)
        if (isLive(at))
            text.push_back(bytes_[at]);
    return text;
}

// Trims the line before the steps: blanks and control characters at either
// end go.
void RemainderChain::trim()
{
    textStart_ = nextLive(lineStart_);
    while (textStart_ < end_ && isBlankOrControl(bytes_[textStart_])) {
        kill(textStart_);
        textStart_ = nextLive(textStart_ + 1);
    }
    // Tells windowsToLookAt that text which stood before trailing blanks now stands at the end and
    // needs another look.
    trimmedEnd_ = false;
    while (end_ > textStart_) {
        // Finds a live byte in every case: textStart_ is live and not blank here, so the search
        // stops there at the latest.
        const std::uint32_t last = previousLive(end_ - 1);
        if (!isBlankOrControl(bytes_[last])) {
            end_ = last + 1;
            break;
        }
        kill(last);
        trimmedEnd_ = true;
        end_ = last;
    }
    // When nothing but blanks was left, nextLive may have gone past end_; an empty text has both
    // at the same place.
    textStart_ = std::min(textStart_, end_);
}

// A round can leave text that an earlier step would change. "&l$t;" passes the "&lt;" step
// untouched and then loses its "$", so the next round turns the "&lt;" into "<". Text away from
// the last actions, the new start and a trimmed end has nothing new to find.
std::vector<RemainderChain::Window> RemainderChain::windowsToLookAt()
{
    std::vector<Window> windows;
    if (textStart_ >= end_)
        return windows;
    const std::uint32_t lastLive = previousLive(end_ - 1);
    if (firstRound_) {
        windows.push_back({textStart_, lastLive});
        return windows;
    }
    windows.push_back({textStart_, walkRight(textStart_, around)});
    for (const TracedText::Action& action : actions_) {
        // Skips actions in the part already cut off or trimmed away.
        if (action.last < textStart_ || action.first >= end_)
            continue;
        std::uint32_t from = std::max(action.first, textStart_);
        if (!isLive(from)) {
            const std::uint32_t before = previousLive(from);
            from = before == none || before < textStart_ ? textStart_ : before;
        }
        const std::uint32_t to = std::min(nextLive(std::min(action.last, lastLive)), lastLive);
        windows.push_back({walkLeft(from, around), walkRight(std::max(from, to), around)});
    }
    if (trimmedEnd_)
        windows.push_back({walkLeft(lastLive, around), lastLive});
    // The actions do not come in order of place, and the merging below compares each window only
    // with the one before it. Windows that touch are joined too: 0 to 40 and 41 to 60 become 0 to
    // 60.
    std::ranges::sort(windows, {}, &Window::first);
    std::vector<Window> merged;
    for (Window& window : windows) {
        if (!merged.empty() && window.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, window.last);
        else
            merged.push_back(std::move(window));
    }
    return merged;
}

// The text between the last window and this one is as the last round left
// it; a remark step that stopped there stops there again, unless the window
// lies within the reach of the opening it stopped at: then the window takes
// that opening in.
void RemainderChain::passUnchangedText(Window& window, RemarkState& state, std::uint32_t from)
{
    for (int remark = 0; remark < 2; ++remark) {
        const std::uint32_t blocker = blocker_[remark];
        if (state.blocked[remark] || blocker == none || blocker < from || blocker >= window.first)
            continue;
        // If the opening is gone, or the window starts within 255 + 16 live bytes of it, a "]" may
        // have come within reach, so the step must run there again. Otherwise it stops at the same
        // place and stays off for the rest of the line.
        if (!isLive(blocker) || walkRight(blocker, remarkReach + margin) >= window.first) {
            window.first = walkLeft(std::min(nextLive(blocker), window.first), margin);
        } else {
            state.blocked[remark] = true;
            state.blocker[remark] = blocker;
        }
    }
}

// Runs the steps on each window from left to right, widening a window and starting it over while
// an action lies too near an edge. bytes_ is not changed until writeBack, so each new try reads
// the text as the last round left it.
std::vector<RemainderChain::Window> RemainderChain::cleanWindows(std::vector<Window> windows)
{
    const std::uint32_t lastLive = end_ > textStart_ ? previousLive(end_ - 1) : textStart_;
    std::vector<Window> done;
    RemarkState state;
    std::uint32_t cursor = textStart_;
    for (std::size_t next = 0; next < windows.size();) {
        Window window = std::move(windows[next++]);
        // Kept so that a widened window starts over with the remark steps as they stood before it,
        // not as the failed try left them.
        window.entered = state;
        window.enteredAt = cursor;
        while (true) {
            RemarkState running = window.entered;
            passUnchangedText(window, running, window.enteredAt);
            if (!done.empty() && window.first <= done.back().last) {
                // Grown into the window before: both are looked at again as one.
                window.first = done.back().first;
                window.entered = done.back().entered;
                window.enteredAt = done.back().enteredAt;
                done.pop_back();
                continue;
            }
            bool growRight = false;
            runSteps(window, running, growRight);
            // An edge that is also the start of the text needs no margin, as nothing lies beyond
            // it. The same goes for the right edge at the last live byte.
            const bool growLeft = window.first != textStart_ && window.text.closestToStart() < margin;
            // A remark step that stopped in this window last round and goes on
            // now may act in the text after it.
            for (int remark = 0; remark < 2; ++remark)
                growRight = growRight ||
                            (!running.blocked[remark] && blocker_[remark] != none && blocker_[remark] <= window.last);
            growRight = window.last != lastLive && (growRight || window.text.closestToEnd() < margin);
            if (!growLeft && !growRight) {
                state = running;
                cursor = window.last + 1;
                done.push_back(std::move(window));
                break;
            }
            const std::size_t by = std::max(around, window.liveBytes); // doubles: each byte is looked at a few times
            if (growLeft)
                window.first = walkLeft(window.first, by);
            if (growRight) {
                window.last = walkRight(window.last, by);
                for (; next < windows.size() && windows[next].first <= window.last + 1; ++next)
                    window.last = std::max(window.last, windows[next].last);
            }
        }
    }
    // An empty window at the end carries the check over the text after the last window, so an
    // opening that stopped a step there is remembered for the next round.
    Window rest{end_, end_};
    passUnchangedText(rest, state, cursor);
    for (int remark = 0; remark < 2; ++remark)
        blocker_[remark] = state.blocked[remark] ? state.blocker[remark] : none;
    return done;
}

void RemainderChain::runSteps(Window& window, RemarkState& state, bool& growRight)
{
    TracedText& text = window.text;
    text.clear();
    for (std::uint32_t at = window.first; at <= window.last && at < end_; at = nextLive(at + 1))
        text.push(bytes_[at], at);
    window.liveBytes = text.size();
    // Tells the remark scan whether more text follows the window. A scan that runs past the
    // window's end asks for a wider one through growRight.
    const bool endsTheLine = nextLive(window.last + 1) >= end_;
    int remark = 0;
    for (const CleaningStep& step : std::span(std::begin(cleaningSteps) + 1, cutAfterParenthesisStep())) {
        switch (step.kind) {
        case StepKind::replace:
            text.replaceEvery(step.find, step.replaceBy);
            break;
        case StepKind::removeRemark: {
            // Counted even when the step is skipped, so that each number keeps standing for the
            // same remark step in state and blocker_.
            const int which = remark++;
            if (state.blocked[which])
                break;
            const TracedText::RemarkScan scan = text.removeRemarks(step.find, remarkReach, endsTheLine);
            growRight = growRight || scan.reachesPastEnd;
            if (scan.blocked) {
                state.blocked[which] = true;
                state.blocker[which] = scan.blockerOrigin;
            }
            break;
        }
        case StepKind::collapseBlanks:
            // A pass halves a run and rounds up: 5 blanks become 3, then 2, then 1. The limit is
            // the same as in applyTextStep, so both ways of cleaning leave the same blanks.
            for (int pass = 0; pass < blankPasses && text.bytes().find(step.find) != std::string_view::npos; ++pass)
                text.replaceEvery(step.find, step.replaceBy);
            break;
        case StepKind::removeMarkup: // the text holds no "<" before a ">": no tag to remove
        case StepKind::cutAtBreak:   // nor a "<BR>"
        case StepKind::cutAfterParenthesis:
            break;
        }
    }
}

// Must run after windowsToLookAt, which reads the actions replaced here. A byte put in stands at
// the place where the replaced text began: "&lt;" at 10 to 13 leaves "<" at 10 and kills 11 to 13.
void RemainderChain::writeBack(const std::vector<Window>& windows)
{
    actions_.clear();
    madeAngles_ = false;
    for (const Window& window : windows) {
        const TracedText& text = window.text;
        std::size_t kept = 0;
        for (std::uint32_t at = window.first; at <= window.last && at < end_;) {
            const std::uint32_t next = nextLive(at + 1);
            if (kept < text.size() && text.originAt(kept) == at)
                bytes_[at] = text.bytes()[kept++];
            else
                kill(at);
            at = next;
        }
        actions_.insert(actions_.end(), text.actions().begin(), text.actions().end());
        // Removals keep the order of the bytes left, so a line without a tag can gain one only
        // through an angle put in. The next round scans the whole line only in that case.
        madeAngles_ = madeAngles_ || text.putIn('<') || text.putIn('>');
    }
}

void RemainderChain::cutAndFinish(TStringList& lines, int index)
{
    // The cut step's find, matched on the live bytes: the text keeps its
    // first keptBytesOfCut bytes, the remainder starts after it.
    const CleaningStep& cutStep = *cutAfterParenthesisStep();
    const std::string_view mark = cutStep.find;
    const std::uint32_t start = nextLive(textStart_); // the first byte may be gone
    std::uint32_t cut = none;                         // the last byte kept
    std::uint32_t after = none;
    // The match steps over dead bytes. With ")" at 5, 6 and 7 dead and a blank at 8, cut is 5 and
    // after is 9. A ")" without a blank also sets cut, but cut is used only once after is set.
    for (std::uint32_t at = start; at < end_ && after == none; at = nextLive(at + 1)) {
        std::uint32_t last = at;
        std::size_t matched = 0;
        for (std::uint32_t next = at; matched < mark.size() && next < end_ && bytes_[next] == mark[matched];
             next = nextLive(next + 1)) {
            last = next;
            if (++matched == keptBytesOfCut(cutStep))
                cut = next;
        }
        if (matched == mark.size())
            after = last + 1;
    }
    cleaned_.clear();
    for (std::uint32_t at = start; at < end_ && (after == none || at <= cut); at = nextLive(at + 1))
        cleaned_.push_back(bytes_[at]);
    heldIndex_ = -1;
    if (after != none) {
        // The offset counts from lineStart_, where line index begins in the chain. The length runs
        // to size_, not end_, so the piece takes in what was trimmed off the end.
        lines.insertPieceOf(index + 1, index, after - lineStart_, size_ - after);
        const std::string_view inserted = lines.at(index + 1);
        heldIndex_ = index + 1;
        heldData_ = inserted.data();
        heldSize_ = inserted.size();
        // The next round starts here and keeps the dead marks already made, so work done on the
        // remainder is not repeated.
        lineStart_ = after;
    }
    // These steps run on the cleaned copy alone, since the chain does not look at the text before
    // the cut again.
    for (const CleaningStep& step : std::span(cutAfterParenthesisStep() + 1, std::end(cleaningSteps)))
        if (cleaned_.find(step.find) != std::string::npos)
            cleaned_ = replaceEvery(cleaned_, step.find, step.replaceBy);
}

// Gives nothing, with the list and the chain's text unchanged, when the line may now hold a tag.
// Otherwise trim must come first, because it sets the bounds the windows depend on. The result is
// a view into cleaned_ and lasts until the next call.
std::optional<std::string_view> RemainderChain::clean(TStringList& lines, int index)
{
    if (madeAngles_ && mayHoldTag())
        return std::nullopt;
    trim();
    writeBack(cleanWindows(windowsToLookAt()));
    firstRound_ = false;
    cutAndFinish(lines, index);
    return trimmed(cleaned_);
}

} // namespace varnok
