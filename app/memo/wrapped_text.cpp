// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memo/wrapped_text.hpp"

#include <QStringList>

#include <algorithm>

namespace varnok {
namespace {

// An underscore belongs to a word too, so "foo_bar" is one word to nextWord, previousWord and
// wordAt. Each UTF-16 code unit is judged alone, and half of a surrogate pair is not a letter.
bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

int length(const QString& text) { return static_cast<int>(text.size()); }

} // namespace

// Goes through setText so that lines_ starts with one empty line and firstRows_ with {0, 1}: end()
// and rowCount() read the last entry of these vectors and need them filled.
WrappedText::WrappedText() { setText(QString()); }

void WrappedText::setText(const QString& text)
{
    lines_.clear();
    qsizetype start = 0;
    for (qsizetype lineEnd = text.indexOf(u'\n'); lineEnd >= 0; lineEnd = text.indexOf(u'\n', start)) {
        lines_.push_back(text.mid(start, lineEnd - start));
        start = lineEnd + 1;
    }
    // What follows the last "\n" becomes a line even when empty: "a\n" gives "a" and "", and an
    // empty text gives one empty line.
    lines_.push_back(text.mid(start));
    recountRowsFrom(0);
}

void WrappedText::setLines(std::vector<QString> lines)
{
    // The lines are not searched for "\n", so the caller must have split them already.
    lines_ = std::move(lines);
    if (lines_.empty())
        lines_.emplace_back();
    recountRowsFrom(0);
}

QString WrappedText::text() const { return textBetween({}, end()); }

QString WrappedText::textBetween(TextPosition from, TextPosition to) const
{
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return line(from.line).mid(from.column, to.column - from.column);
    // Counts the exact length first, so that the text is allocated once. From {0, 2} to {2, 1} in
    // "abcd", "xy", "zw" that is 4 - 2 + 1 = 3, then 1 + 2 for the middle line and 1 for the last
    // break: 7, as in "cd\nxy\nz".
    qsizetype size = line(from.line).size() - from.column + to.column;
    for (int i = from.line + 1; i <= to.line; ++i)
        size += 1 + (i < to.line ? line(i).size() : 0);
    QString text;
    text.reserve(size);
    text.append(QStringView(line(from.line)).mid(from.column));
    for (int i = from.line + 1; i < to.line; ++i)
        text.append(u'\n').append(line(i));
    text.append(u'\n').append(QStringView(line(to.line)).left(to.column));
    return text;
}

TextPosition WrappedText::end() const { return {lineCount() - 1, length(lines_.back())}; }

void WrappedText::setColumns(int columns)
{
    // rowsOf, row and rowOf divide or multiply by this number, so it must not fall to 0.
    columns = std::max(columns, 1);
    if (columns == columns_)
        return;
    columns_ = columns;
    recountRowsFrom(0);
}

int WrappedText::rowsOf(const QString& line) const
{
    // Division rounded up: with 10 columns, 25 characters take (25 + 9) / 10 = 3 rows and 20 take
    // 2. An empty line would come to 0 and is raised to 1.
    return std::max(1, static_cast<int>((line.size() + columns_ - 1) / columns_));
}

// A running sum, each entry built on the one before. The entries up to and including line's own
// must be right already, which holds after an edit, as no earlier line has changed.
void WrappedText::recountRowsFrom(int line)
{
    firstRows_.resize(lines_.size() + 1);
    if (line == 0)
        firstRows_[0] = 0;
    for (std::size_t i = static_cast<std::size_t>(line); i < lines_.size(); ++i)
        firstRows_[i + 1] = firstRows_[i] + rowsOf(lines_[i]);
}

TextRow WrappedText::row(int index) const
{
    index = std::clamp(index, 0, rowCount() - 1);
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end() - 1, index);
    const int lineIndex = static_cast<int>(after - firstRows_.begin()) - 1;
    const int firstColumn = (index - firstRows_[static_cast<std::size_t>(lineIndex)]) * columns_;
    return {lineIndex, firstColumn, std::min(columns_, length(line(lineIndex)) - firstColumn)};
}

int WrappedText::rowOf(TextPosition position) const
{
    const int rows = rowsOf(line(position.line));
    // The limit matters at the end of a line that fills its rows: with 10 columns and 20
    // characters, column 20 gives 20 / 10 = 2, but the line has only rows 0 and 1, so it stays on
    // row 1.
    return firstRows_[static_cast<std::size_t>(position.line)] + std::min(position.column / columns_, rows - 1);
}

TextPosition WrappedText::positionInRow(int rowIndex, int column) const
{
    const TextRow shown = row(rowIndex);
    return {shown.line, shown.firstColumn + std::clamp(column, 0, shown.length)};
}

TextPosition WrappedText::insert(TextPosition position, const QString& text)
{
    const QStringList pieces = text.split(u'\n');
    QString& first = lines_[static_cast<std::size_t>(position.line)];
    if (pieces.size() == 1) {
        first.insert(position.column, text);
        recountRowsFrom(position.line);
        return {position.line, position.column + length(text)};
    }
    // Kept before the line is cut: it goes behind the last inserted piece. "x\ny" put into "abcd"
    // at column 2 leaves "abx" and "ycd" and returns column 1 of the second line.
    const QString tail = first.mid(position.column);
    first.truncate(position.column);
    first.append(pieces.front());
    std::vector<QString> added(pieces.begin() + 1, pieces.end());
    // Taken before the tail is appended, so the column is the end of the inserted text, not of the
    // whole line.
    const TextPosition after{position.line + static_cast<int>(added.size()), length(added.back())};
    added.back().append(tail);
    // This may move the vector's storage, so the reference first must not be used from here on.
    lines_.insert(lines_.begin() + position.line + 1, added.begin(), added.end());
    recountRowsFrom(position.line);
    return after;
}

TextPosition WrappedText::remove(TextPosition from, TextPosition to)
{
    if (to < from)
        std::swap(from, to);
    QString& first = lines_[static_cast<std::size_t>(from.line)];
    if (from.line == to.line) {
        first.remove(from.column, to.column - from.column);
    } else {
        first.truncate(from.column);
        // Joins what is left of the last line to the first before the lines between them, and the
        // last itself, are erased. Removing {0, 2} to {2, 1} from "abcd", "xy", "zw" leaves "abw".
        first.append(QStringView(line(to.line)).mid(to.column));
        lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
    }
    recountRowsFrom(from.line);
    return from;
}

// The line break counts as one step, from a line's end to the next line's start. At the end of the
// text the position comes back unchanged.
TextPosition WrappedText::nextCharacter(TextPosition position) const
{
    if (position.column < length(line(position.line)))
        return {position.line, position.column + 1};
    if (position.line + 1 < lineCount())
        return {position.line + 1, 0};
    return position;
}

TextPosition WrappedText::previousCharacter(TextPosition position) const
{
    if (position.column > 0)
        return {position.line, position.column - 1};
    if (position.line > 0)
        return {position.line - 1, length(line(position.line - 1))};
    return position;
}

TextPosition WrappedText::nextWord(TextPosition position) const
{
    const QString& text = line(position.line);
    if (position.column >= length(text))
        return nextCharacter(position);
    int column = position.column;
    // First past the rest of this word, then past what separates it from the next: in "foo, bar"
    // column 1 goes to 3 and then to 5.
    while (column < length(text) && isWordCharacter(text[column]))
        ++column;
    while (column < length(text) && !isWordCharacter(text[column]))
        ++column;
    return {position.line, std::max(column, position.column + 1)};
}

TextPosition WrappedText::previousWord(TextPosition position) const
{
    if (position.column == 0)
        return previousCharacter(position);
    const QString& text = line(position.line);
    int column = position.column;
    // The mirror of nextWord: separators first, then the word before them, so column 5 of "foo,
    // bar" goes back to 3 and then to 0.
    while (column > 0 && !isWordCharacter(text[column - 1]))
        --column;
    while (column > 0 && isWordCharacter(text[column - 1]))
        --column;
    return {position.line, column};
}

std::pair<TextPosition, TextPosition> WrappedText::wordAt(TextPosition position) const
{
    const QString& text = line(position.line);
    // Past the line's last character there is no word, and the range is empty.
    if (position.column >= length(text))
        return {position, position};
    if (!isWordCharacter(text[position.column]))
        return {position, {position.line, position.column + 1}};
    int first = position.column;
    int last = position.column;
    while (first > 0 && isWordCharacter(text[first - 1]))
        --first;
    while (last < length(text) && isWordCharacter(text[last]))
        ++last;
    return {{position.line, first}, {position.line, last}};
}

int offsetOf(const WrappedText& text, TextPosition position)
{
    qsizetype offset = 0;
    for (int line = 0; line < position.line && line < text.lineCount(); ++line)
        offset += text.line(line).size() + 1;
    return static_cast<int>(std::min<qsizetype>(offset + position.column, INT_MAX));
}

TextPosition positionOf(const WrappedText& text, int offset)
{
    offset = std::max(offset, 0);
    for (int line = 0; line < text.lineCount(); ++line) {
        const int length = static_cast<int>(text.line(line).size());
        // An offset equal to the length is the line's end; one more is the next line's start, as
        // the "\n" takes one. In "abc", "de" offset 3 is {0, 3}, 4 is {1, 0} and 5 is {1, 1}.
        if (offset <= length)
            return {line, offset};
        offset -= length + 1;
    }
    return text.end();
}

} // namespace varnok
