/*
 * Replaces stretches of a WrappedText and remembers each replacement, so that it can be undone and
 * redone. undo moves a change from done_ to undone_ and redo moves it back, while a new
 * replacement empties undone_. A change keeps its start and both texts; where the text to take out
 * ends is worked out from these.
 */
#include "app/edit_history.hpp"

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
    // The old text must be read before remove, or undo would have nothing to restore. from and to
    // may come in either order.
    Change change{std::min(from, to), text.textBetween(from, to), inserted};
    text.remove(from, to);
    const TextPosition after = text.insert(change.at, inserted);
    done_.push_back(std::move(change));
    // The undone changes hold positions in a text that this replacement has just altered.
    undone_.clear();
    return after;
}

std::optional<EditHistory::Span> EditHistory::undo(WrappedText& text)
{
    if (done_.empty())
        return std::nullopt;
    Change change = std::move(done_.back());
    done_.pop_back();
    const Span restored = swapText(text, change.at, change.inserted, change.removed);
    undone_.push_back(std::move(change));
    return restored;
}

std::optional<EditHistory::Span> EditHistory::redo(WrappedText& text)
{
    if (undone_.empty())
        return std::nullopt;
    Change change = std::move(undone_.back());
    undone_.pop_back();
    const Span made = swapText(text, change.at, change.removed, change.inserted);
    done_.push_back(std::move(change));
    return made;
}

void EditHistory::clear()
{
    done_.clear();
    undone_.clear();
}

} // namespace varnok
