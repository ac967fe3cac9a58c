#pragma once

#include "report/name_comparison.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnok {

class TStringList;

// Finds the lines of a tally list by name. A line's name is its text before
// its first "=" (a line without one has none); a lookup gives the first line
// whose name compares equal under the name comparison.
//
// The index is built at the first lookup and kept up to date while lines are
// only appended or replaced; any other change of the list drops it, to be
// built again at the next lookup. The name numbers of the lines, once worked
// out, are kept through a sort and a copy of the list, so that building the
// index again costs no comparison keys. Everything is worked out anew when
// the name numbering has forgotten its numbers.
class NameIndex {
public:
    // The index of the first line of list whose name compares equal to name;
    // -1 when there is none. A name holding "=" is never found, as a line's
    // name ends before its first "=".
    int firstLineNamed(std::string_view name, const TStringList& list);

    // The list gained a last line, index, holding text.
    void appended(int index, std::string_view text);
    // Line index of the list now holds fresh instead of old.
    void replaced(int index, std::string_view old, std::string_view fresh);
    // The list was sorted: its line i is the former line order[i].
    void sorted(const std::vector<std::uint32_t>& order);
    // The list's lines were replaced by copies of the lines other indexes.
    void copiedFrom(const NameIndex& other);
    // Lines were inserted or removed, or all went.
    void forget();

private:
    // Where the lines of one name stand: the first of them and how many.
    struct NameSlot {
        int first;
        int count;
    };
    static constexpr NameId noName = ~NameId{0}; // the line holds no "="

    static NameId nameIdOfLine(std::string_view text);
    // Forgets every number when the numbering has forgotten them.
    void checkGeneration();
    // True when line numbers are held (and still valid): changes must then
    // keep them up to date. Lists that are never looked up hold none.
    bool holdsNumbers();
    void build(const TStringList& list);
    void dropSlots();
    void indexLine(int index);
    void unindexLine(int index);

    // The numbering generation the numbers below belong to.
    std::uint64_t idGeneration_ = 0;
    // The name number of every line, or nothing when not worked out.
    std::vector<NameId> lineNames_;
    // Name number -> where the lines of that name stand, while built.
    std::unordered_map<NameId, NameSlot> slots_;
    bool built_ = false;

    // The last name looked up and where it was found, while the index is
    // unchanged: a tally reads a value and then stores the new one.
    std::string lastName_;
    int lastLine_ = -1;
    bool lastValid_ = false;
};

} // namespace varnok
