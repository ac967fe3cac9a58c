// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/text_list.hpp"

#include "report/error.hpp"
#include "report/line_sorter.hpp"

#include <algorithm>

namespace varnok {

// Keeps lines as handles into shared text blocks, and the name index in step with them. Appending
// and replacing tell the index about the one line concerned; inserting, removing and clearing make
// it forget, since line numbers shift; sorting hands it the new order. Texts passed as views are
// first copied into the list's store, while shared and cut lines point into a block that already
// exists. Lookups and setValue by plain name number the name first, then go through the
// NumberedName versions.
TStringList::TStringList(const TStringList& other) { assign(other); }

TStringList& TStringList::operator=(const TStringList& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

TStringList::Line TStringList::storeText(std::initializer_list<std::string_view> pieces)
{
    const SharedText stored = store_.keep(pieces);
    return sharedLine(stored, 0, stored.view().size());
}

// Offsets and lengths inside a block fit in 32 bits, as blocks are smaller
// than 4 GiB.
TStringList::Line TStringList::sharedLine(const SharedText& storage, std::size_t offset, std::size_t length)
{
    return Line{storage.start(), static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)};
}

void TStringList::checkIndex(int index, int limit) const
{
    if (index < 0 || index >= limit)
        throw listIndexError(index);
}

std::string_view TStringList::at(int index) const
{
    checkIndex(index, count());
    return lines_[static_cast<std::size_t>(index)].text();
}

int TStringList::append(std::string_view text) { return appendLine(storeText({text})); }

int TStringList::appendShared(const SharedText& storage, std::size_t offset, std::size_t length)
{
    return appendLine(sharedLine(storage, offset, length));
}

void TStringList::insert(int index, std::string_view text) { insertLine(index, storeText({text})); }

void TStringList::insertShared(int index, const SharedText& storage, std::size_t offset, std::size_t length)
{
    insertLine(index, sharedLine(storage, offset, length));
}

int TStringList::appendLine(Line line)
{
    const int index = count();
    lines_.push_back(std::move(line));
    // The line has been moved from by now, so its text is read back from the list.
    names_.appended(index, lines_[static_cast<std::size_t>(index)].text());
    return index;
}

void TStringList::insertLine(int index, Line line)
{
    // The limit is one higher than for reading: with 3 lines, index 3 is allowed and puts the new
    // line last.
    checkIndex(index, count() + 1);
    lines_.insert(static_cast<std::size_t>(index), std::move(line));
    names_.forget();
}

void TStringList::insertPieceOf(int index, int source, std::size_t offset, std::size_t length)
{
    checkIndex(source, count());
    Line piece = lines_[static_cast<std::size_t>(source)];
    // The offset counts from the start of the source line, not of its block: piece offset 4 of a
    // line at block offset 10 gives 14. The piece must lie within the source line.
    piece.offset += static_cast<std::uint32_t>(offset);
    piece.length = static_cast<std::uint32_t>(length);
    insertLine(index, std::move(piece));
}

void TStringList::replace(int index, std::string_view text)
{
    checkIndex(index, count());
    // The copy is made before the old line goes, so text may be a view into that very line.
    replaceLine(index, storeText({text}));
}

void TStringList::replaceLine(int index, Line fresh)
{
    Line& line = lines_[static_cast<std::size_t>(index)];
    // Must come before the assignment, while line still holds the old text that the index is
    // given.
    names_.replaced(index, line.text(), fresh.text());
    line = std::move(fresh);
}

void TStringList::remove(int index)
{
    checkIndex(index, count());
    lines_.erase(static_cast<std::size_t>(index));
    names_.forget();
}

void TStringList::clear()
{
    lines_.clear();
    store_.clear();
    names_.forget();
}

void TStringList::reserve(int count)
{
    if (count > 0)
        lines_.reserve(static_cast<std::size_t>(count));
}

void TStringList::assign(const TStringList& other)
{
    // With the list itself as other, clear() would empty the lines before they were copied.
    if (this == &other)
        return;
    clear();
    lines_.reserve(static_cast<std::size_t>(other.count()));
    // Copies handles, offsets and lengths, not bytes: both lists then share the blocks.
    for (int i = 0; i < other.count(); ++i)
        lines_.push_back(other.lines_[static_cast<std::size_t>(i)]);
    names_.copiedFrom(other.names_); // the name numbers come along
}

std::string_view TStringList::value(std::string_view name) const { return value(numberedName(name)); }

void TStringList::setValue(std::string_view name, std::string_view value) { setValue(numberedName(name), value); }

TStringList::NumberedName TStringList::numberedNameAt(int index) const
{
    const std::string_view text = at(index);
    return {splitEntry(text).name, nameIdOfLine(index, names_.idOfLine(index, *this))};
}

NameId TStringList::nameIdOfLine(int index, NameId indexed) const
{
    // A line without "=" has no name in the index: its name is the whole line.
    return indexed != NameIndex::noName ? indexed : numberedName(at(index)).id;
}

std::string_view TStringList::value(NumberedName name) const
{
    const int index = names_.firstLineWithId(name.id, *this);
    // The caller can't tell a missing name from an entry with nothing after its "=": both give the
    // empty text.
    if (index < 0)
        return {};
    return splitEntry(lines_[static_cast<std::size_t>(index)].text()).value;
}

void TStringList::setValue(NumberedName name, std::string_view value)
{
    const int index = names_.firstLineWithId(name.id, *this);
    if (value.empty()) {
        // Only the first match goes: with a=1 and a=2 in the list, storing an empty value for a
        // leaves a=2, which the next lookup finds.
        if (index >= 0)
            remove(index);
        return;
    }
    // Built before any line changes, as name.name may be a view into the line about to be replaced
    // (numberedNameAt gives such views).
    Line entry = storeText({name.name, "=", value});
    if (index >= 0) {
        names_.replacedWithId(index, name.id);
        lines_[static_cast<std::size_t>(index)] = std::move(entry);
        return;
    }
    // For the name a=b and value c the line is a=b=c, whose name is a. The number at hand doesn't
    // fit it, so appendLine passes the text to the index instead.
    if (name.id == NameIndex::noName) { // a name holding "=": the line's name is shorter
        appendLine(std::move(entry));
        return;
    }
    const int appended = count();
    lines_.push_back(std::move(entry));
    names_.appendedWithId(appended, name.id);
}

void TStringList::sort()
{
    const std::vector<Line>& lines = lines_.contiguous();
    if (lines.size() < 2)
        return;
    LineSorter sorter(lines.size());
    for (const Line& line : lines)
        sorter.add(line.text());
    reorder(sorter.sortedOrder());
}

void TStringList::reorder(const std::vector<std::uint32_t>& order)
{
    std::vector<Line>& lines = lines_.contiguous();
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    // order must hold each position once, as a line is moved out when it is used. Order 2, 0, 1
    // turns lines a, b, c into c, a, b.
    for (const std::uint32_t position : order)
        sorted.push_back(std::move(lines[position]));
    lines = std::move(sorted);
    names_.sorted(order);
}

} // namespace varnok
