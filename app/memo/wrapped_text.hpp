// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <compare>
#include <vector>

namespace varnok {

// A place in the text: a line and a column (a UTF-16 code unit) in it.
struct TextPosition {
    int line = 0;
    int column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

// One row on screen: the piece of a line that wraps into it.
struct TextRow {
    int line = 0;
    int firstColumn = 0;
    int length = 0;
};

// The memo's text as lines, wrapped into rows of a fixed number of columns
// (the font is fixed pitch) as a word-wrapping text box wraps: a row ends
// after the last space that lets it fit, the spaces at its end hanging past
// the edge; a word longer than a row is broken where the row is full. A line
// that fits takes one row (an empty line too). Each line's wraps are worked
// out when it changes, so finding a row or a position's row never lays any
// text out.
class WrappedText {
public:
    WrappedText();

    // Replaces the text; "\n" separates lines, as in a plain text edit.
    void setText(const QString& text);
    // Replaces the text by these lines (none: one empty line).
    void setLines(std::vector<QString> lines);
    QString text() const;
    QString textBetween(TextPosition from, TextPosition to) const;

    int lineCount() const { return static_cast<int>(lines_.size()); }
    const QString& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    TextPosition end() const;

    // Characters per row, at least 1.
    void setColumns(int columns);
    int columns() const { return columns_; }
    int rowCount() const { return firstRows_.back(); }
    TextRow row(int index) const;
    // The row that shows position: a position at a row's wrap shows at the
    // start of the next row, the end of a line on its last row.
    int rowOf(TextPosition position) const;
    // The position in row at column (clamped to the row's end).
    TextPosition positionInRow(int rowIndex, int column) const;

    // Inserts text ("\n" breaks the line) at position; returns the position after it.
    TextPosition insert(TextPosition position, const QString& text);
    // Removes the text between two positions, in either order; returns the position where it was.
    TextPosition remove(TextPosition from, TextPosition to);

    TextPosition nextCharacter(TextPosition position) const;
    TextPosition previousCharacter(TextPosition position) const;
    // The start of the next word, or the line's end.
    TextPosition nextWord(TextPosition position) const;
    // The start of this or the previous word.
    TextPosition previousWord(TextPosition position) const;
    // The word (letters and digits) around position, or the one character there.
    std::pair<TextPosition, TextPosition> wordAt(TextPosition position) const;

private:
    // Wraps the lines [first, last) anew, then recounts the rows from first on.
    void rewrap(int first, int last);
    // Where the row of line that starts at column ends: the line's end, or
    // the column the next row starts at.
    int rowEnd(const QString& line, int start) const;

    std::vector<QString> lines_;
    // wraps_[i]: the columns at which the rows of line i after its first start.
    std::vector<std::vector<int>> wraps_;
    // firstRows_[i] is the first row of line i; the last entry is the row count.
    std::vector<int> firstRows_;
    int columns_ = 1;
};

// A position's offset in the whole text, and the position of an offset
// (clamped to the text).
int offsetOf(const WrappedText& text, TextPosition position);
TextPosition positionOf(const WrappedText& text, int offset);

} // namespace varnok
