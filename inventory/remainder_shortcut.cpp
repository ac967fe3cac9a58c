// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/remainder_shortcut.hpp"

#include "inventory/cleaning_steps.hpp"

namespace varnok {
namespace {

// True when step leaves text as it is, and every piece of text as well.
bool leavesEveryPieceUnchanged(const CleaningStep& step, std::string_view text)
{
    switch (step.kind) {
    case StepKind::removeMarkup: {
        // Only a "<" with a ">" somewhere after it starts a tag.
        const auto open = text.find('<');
        return open == std::string_view::npos || text.find('>', open + 1) == std::string_view::npos;
    }
    case StepKind::removeRemark:
        // No opening has its "]" within reach, wherever a piece starts.
        for (auto start = text.find(step.find); start != std::string_view::npos;
             start = text.find(step.find, start + 1))
            if (text.substr(start, remarkReach).find(']') != std::string_view::npos)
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
        if (step.kind == StepKind::cutAfterParenthesis)
            return true;
        if (!leavesEveryPieceUnchanged(step, text))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string_view> RemainderShortcut::cleanByChain(TStringList& lines, int index)
{
    if (chain_ && chain_->holds(lines, index)) {
        if (const auto cleaned = chain_->clean(lines, index))
            return cleaned;
        // A tag may have formed: this round takes every step, on the exact text.
        lines.replace(index, chain_->exactText());
    } else if (noted_ && noted_->changedBeforeTheCut && isNoted(lines, index)) {
        chain_ = RemainderChain::startOn(lines, index);
        if (chain_)
            if (const auto cleaned = chain_->clean(lines, index))
                return cleaned;
    }
    chain_.reset();
    return std::nullopt;
}

bool RemainderShortcut::startsAtTheCut(const TStringList& lines, int index) const
{
    return noted_ && !noted_->changedBeforeTheCut && isNoted(lines, index);
}

void RemainderShortcut::noteCut(std::string_view remainder, int index, bool fromTheCut)
{
    noted_ = Remainder{index, remainder, !fromTheCut && !nothingToCleanBeforeTheCut(remainder)};
}

bool RemainderShortcut::isNoted(const TStringList& lines, int index) const
{
    const std::string_view line = lines.at(index);
    return noted_->index == index && noted_->text.data() == line.data() && noted_->text.size() == line.size();
}

} // namespace varnok
