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

// The memo's text as lines, wrapped into rows of a fixed number of columns:
// with a fixed-pitch font a line of L characters takes ceil(L / columns)
// rows (an empty line one), so finding a row or a position's row is
// arithmetic on the lines' row counts and never lays any text out.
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
    int rowsOf(const QString& line) const;
    // Recounts the rows of the lines from line on.
    void recountRowsFrom(int line);

    std::vector<QString> lines_;
    // firstRows_[i] is the first row of line i; the last entry is the row count.
    std::vector<int> firstRows_;
    int columns_ = 1;
};

// A position's offset in the whole text, and the position of an offset
// (clamped to the text).
int offsetOf(const WrappedText& text, TextPosition position);
TextPosition positionOf(const WrappedText& text, int offset);

} // namespace varnok
