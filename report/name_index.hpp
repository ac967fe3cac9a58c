// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/name_comparison.hpp"
#include "storage/number_table.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class TStringList;

// Finds the lines of a tally list by name. A line's name is its text before
// its first "=" (a line without one has none); a lookup gives the first line
// whose name compares equal under the name comparison, that is, whose name
// has the same name number.
//
// The index is built at the first lookup and kept up to date while lines are
// only appended or replaced under the same name; any other change of the list
// drops it, to be built again at the next lookup. The name numbers of the
// lines, once worked out, are kept through a sort and a copy of the list, so
// that building the index again costs no comparison keys. Everything is
// worked out anew when the name numbering has forgotten its numbers.
class NameIndex {
public:
    // The number of no name: of a line without "=", and of a name holding
    // one, which is never found as a line's name ends before its first "=".
    static constexpr NameId noName = ~NameId{0};

    // The number of name, or noName.
    NameId idOfName(std::string_view name);
    // The number of the name of line index of list, or noName.
    NameId idOfLine(int index, const TStringList& list);
    // The index of the first line of list whose name has number id; -1 when
    // there is none.
    int firstLineWithId(NameId id, const TStringList& list);

    // The list gained a last line, index, holding text: its name's number is
    // worked out when the list holds numbers.
    void appended(int index, std::string_view text);
    // The same, the number of the line's name being known already.
    void appendedWithId(int index, NameId id);
    // Line index of the list now holds fresh instead of old.
    void replaced(int index, std::string_view old, std::string_view fresh);
    // The same, the number of the fresh line's name being known already.
    void replacedWithId(int index, NameId id);
    // The list was sorted: its line i is the former line order[i].
    void sorted(const std::vector<std::uint32_t>& order);
    // The list's lines were replaced by copies of the lines other indexes.
    void copiedFrom(const NameIndex& other);
    // Lines were inserted or removed, or all went.
    void forget();

private:
    static NameId idOfLineText(std::string_view text);
    // Builds the index unless it is built.
    void prepareForReading(const TStringList& list);
    // Forgets every number when the numbering has forgotten them.
    void checkGeneration();
    // True when line numbers are held (and still valid): changes must then
    // keep them up to date. Lists that are never looked up hold none.
    bool holdsNumbers();
    void build(const TStringList& list);
    void dropTable();

    // The numbering generation the numbers below belong to.
    std::uint64_t idGeneration_ = 0;
    // The name number of every line, or nothing when not worked out.
    std::vector<NameId> lineNames_;
    // Name number -> its first line, while built.
    NumberTable firstLines_;
    bool built_ = false;

    // The last name numbered: a tally reads a value by name and then stores
    // the new one under the same name.
    std::string lastName_;
    NameId lastId_ = noName;
};

} // namespace varnok
