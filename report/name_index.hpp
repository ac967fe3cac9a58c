#pragma once

#include "report/name_comparison.hpp"

#include <cstdint>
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
// built again at the next lookup. It holds name numbers of one generation of
// the numbering and is built anew when the numbering has forgotten them.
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
    // Lines were inserted, removed or moved.
    void forget();

private:
    // Where the lines of one name stand: the first of them and how many.
    struct NameSlot {
        int first;
        int count;
    };
    static constexpr NameId noName = ~NameId{0}; // the line holds no "="

    static NameId nameIdOfLine(std::string_view text);
    // Drops the index when the numbering has forgotten its numbers; true
    // when it is still built.
    bool current();
    void build(const TStringList& list);
    void indexLine(int index);
    void unindexLine(int index);

    bool built_ = false;
    // The numbering generation the numbers below belong to.
    std::uint64_t idGeneration_ = 0;
    // The name number of every line, while built.
    std::vector<NameId> lineNames_;
    // Name number -> where the lines of that name stand.
    std::unordered_map<NameId, NameSlot> slots_;
};

} // namespace varnok
