// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/memo/wrapped_text.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace varnok {

// The memo's changes, for undo and redo: each replaced the text at a
// position (removed) by other text (inserted).
class EditHistory {
public:
    using Span = std::pair<TextPosition, TextPosition>;

    // Replaces the text between two positions (in either order) by inserted,
    // remembers the change and forgets what was undone; returns the
    // position after inserted.
    TextPosition replace(WrappedText& text, TextPosition from, TextPosition to, const QString& inserted);
    // Reverts the last change; returns the span of the text it put back, or
    // nothing when there is no change to revert.
    std::optional<Span> undo(WrappedText& text);
    // Makes the last undone change again; returns the span of its text.
    std::optional<Span> redo(WrappedText& text);
    void clear();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }

private:
    // Both lists hold changes whose inserted text is in the text now.
    struct Change {
        TextPosition at;
        QString removed;
        QString inserted;
    };

    // Reverts the last change of from and keeps its reversal in to.
    static std::optional<Span> revert(std::vector<Change>& from, std::vector<Change>& to, WrappedText& text);

    std::vector<Change> done_;
    std::vector<Change> undone_;
};

} // namespace varnok
