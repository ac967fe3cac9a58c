// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memo/edit_history.hpp"

namespace varnok {
namespace {

// Where text inserted at position ends.
TextPosition endOf(TextPosition position, const QString& text)
{
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    if (lastBreak < 0)
        return {position.line, position.column + static_cast<int>(text.size())};
    return {position.line + static_cast<int>(text.count(u'\n')), static_cast<int>(text.size() - lastBreak - 1)};
}

// Replaces what at holds of current by replacement; returns the replacement's span.
EditHistory::Span swapText(WrappedText& text, TextPosition at, const QString& current, const QString& replacement)
{
    text.remove(at, endOf(at, current));
    return {at, text.insert(at, replacement)};
}

} // namespace

TextPosition EditHistory::replace(WrappedText& text, TextPosition from, TextPosition to, const QString& inserted)
{
    // The old text must be read before remove takes it away; the smaller position is where it
    // starts, even when from lies behind to.
    Change change{std::min(from, to), text.textBetween(from, to), inserted};
    text.remove(from, to);
    const TextPosition after = text.insert(change.at, inserted);
    done_.push_back(std::move(change));
    // Undone changes hold positions in the text as it was before this edit, so redoing them now
    // could hit other text.
    undone_.clear();
    return after;
}

std::optional<EditHistory::Span> EditHistory::undo(WrappedText& text) { return revert(done_, undone_, text); }

std::optional<EditHistory::Span> EditHistory::redo(WrappedText& text) { return revert(undone_, done_, text); }

std::optional<EditHistory::Span> EditHistory::revert(std::vector<Change>& from, std::vector<Change>& to,
                                                     WrappedText& text)
{
    if (from.empty())
        return std::nullopt;
    // Taking the newest change first keeps its position valid, since later ones are already
    // reverted.
    Change change = std::move(from.back());
    from.pop_back();
    const Span restored = swapText(text, change.at, change.inserted, change.removed);
    // After "a" was replaced by "b", undo stores "b" as removed and "a" as inserted, so redo can
    // run this same code.
    std::swap(change.inserted, change.removed); // what reverts the reversion
    to.push_back(std::move(change));
    return restored;
}

void EditHistory::clear()
{
    done_.clear();
    undone_.clear();
}

} // namespace varnok
