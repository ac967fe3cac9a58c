// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/name_index.hpp"
#include "report/tally_entry.hpp"
#include "storage/gap_vector.hpp"
#include "storage/shared_text.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// The program's one container: an ordered list of code page 1250 texts,
// indexed from 0. Used plainly (report lines, the listing) or as a tally list
// of name=value entries, where a line's name is its text before its first
// "=" and names are compared by the locale-aware name comparison.
//
// A line may share its bytes with other lines (all lines of a loaded file, or
// a cut-off remainder and the text it was cut from), so a cut never copies
// what follows it. Value lookups go through a NameIndex.
class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);
    TStringList(TStringList&&) noexcept = default;
    TStringList& operator=(TStringList&&) noexcept = default;
    ~TStringList() = default;

    int count() const { return static_cast<int>(lines_.size()); }

    // The text of line index. The view stays valid until that line is
    // replaced or removed or the list is cleared. Throws the list-index error.
    std::string_view at(int index) const;

    // Adds a last line holding a copy of text; gives its index.
    int append(std::string_view text);
    // Adds a last line holding length bytes of storage from offset on.
    int appendShared(const SharedText& storage, std::size_t offset, std::size_t length);
    // Puts a new line at index (0 to count); later lines move up.
    void insert(int index, std::string_view text);
    void insertShared(int index, const SharedText& storage, std::size_t offset, std::size_t length);
    // Puts a new line at index holding length bytes of line source from
    // offset on, sharing that line's bytes.
    void insertPieceOf(int index, int source, std::size_t offset, std::size_t length);
    void replace(int index, std::string_view text);
    void remove(int index);
    void clear();
    // Makes room for count lines in all, so that appending them moves nothing.
    void reserve(int count);

    // The value stored for name: the text after the first "=" of the first
    // line whose name compares equal; the empty text when there is none. The
    // first lookup builds the list's name index.
    std::string_view value(std::string_view name) const;
    // Stores name=value in place of the first line with that name, or appends
    // it; an empty value removes that first line instead.
    void setValue(std::string_view name, std::string_view value);

    // A name with its number under the name comparison: looking it up in
    // other lists needs no numbering of its spelling again.
    struct NumberedName {
        std::string_view name;
        NameId id;
    };
    // The name of line index (the whole line when it holds no "="), numbered.
    NumberedName numberedNameAt(int index) const;
    // A name numbered (NameIndex::noName when it holds "=").
    NumberedName numberedName(std::string_view name) const { return {name, names_.idOfName(name)}; }
    // value and setValue for a numbered name.
    std::string_view value(NumberedName name) const;
    void setValue(NumberedName name, std::string_view value);

    // Sorts the whole lines by the name comparison, with the quicksort whose
    // steps decide where lines that compare equal end up.
    void sort();

    // Replaces the lines by copies of other's lines.
    void assign(const TStringList& other);

private:
    struct Line {
        std::shared_ptr<const char> start; // the block's handle
        std::uint32_t offset = 0;
        std::uint32_t length = 0;

        std::string_view text() const { return {start.get() + offset, length}; }
    };

    // A line holding a copy of the pieces one after another, kept in the
    // list's own store: short texts cost no allocation each.
    Line storeText(std::initializer_list<std::string_view> pieces);
    static Line sharedLine(const SharedText& storage, std::size_t offset, std::size_t length);
    int appendLine(Line line);
    void replaceLine(int index, Line fresh);
    void insertLine(int index, Line line);
    void checkIndex(int index, int limit) const;
    // The number of line index's name, given the number its name index
    // holds for it.
    NameId nameIdOfLine(int index, NameId indexed) const;
    // Puts the lines in order: line i becomes the former line order[i].
    void reorder(const std::vector<std::uint32_t>& order);

    GapVector<Line> lines_;
    // Where copies of new texts go. Replaced texts stay in their block until
    // no line views it any more.
    TextStore store_;
    // Built by a lookup, which leaves the lines as they are.
    mutable NameIndex names_;
};

} // namespace varnok
