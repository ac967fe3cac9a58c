#pragma once

#include "storage/gap_vector.hpp"
#include "report/name_comparison.hpp"
#include "storage/shared_text.hpp"
#include "report/text_ops.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnok {

// A tally entry split at its first "=": the name before it (the whole text
// when there is none) and the value after it (empty when there is none).
struct EntryParts {
    std::string_view name;
    std::string_view value;
};
EntryParts splitEntry(std::string_view entry);

// The program's one container: an ordered list of code page 1250 texts,
// indexed from 0. Used plainly (report lines, the listing) or as a tally list
// of name=value entries, where a line's name is its text before its first
// "=" and names are compared by the locale-aware name comparison.
//
// A line may share its bytes with other lines (all lines of a loaded file, or
// a cut-off remainder and the text it was cut from), so a cut never copies
// what follows it. Each line keeps the number its name has under the name
// comparison once worked out; value lookups go through an index of those
// numbers.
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
    int appendShared(SharedText storage, std::size_t offset, std::size_t length);
    // Puts a new line at index (0 to count); later lines move up.
    void insert(int index, std::string_view text);
    void insertShared(int index, SharedText storage, std::size_t offset, std::size_t length);
    // Puts a new line at index holding length bytes of line source from
    // offset on, sharing that line's bytes.
    void insertPieceOf(int index, int source, std::size_t offset, std::size_t length);
    void replace(int index, std::string_view text);
    void remove(int index);
    void clear();
    // Makes room for count lines in all, so that appending them moves nothing.
    void reserve(int count);

    // The value stored for name: the text after the first "=" of the first
    // line whose name compares equal; the empty text when there is none.
    std::string_view value(std::string_view name) const;
    // Stores name=value in place of the first line with that name, or appends
    // it; an empty value removes that first line instead.
    void setValue(std::string_view name, std::string_view value);

    // Sorts the whole lines by the name comparison, with the quicksort whose
    // steps decide where lines that compare equal end up.
    void sort();

    // Replaces the lines by copies of other's lines.
    void assign(const TStringList& other);

private:
    struct Line {
        SharedText storage;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        // The number of the line's name, worked out on first use.
        mutable NameId nameId = unknownName;

        std::string_view text() const { return storage.view().substr(offset, length); }
        NameId name() const;
    };
    static constexpr NameId unknownName = ~NameId{0};
    static constexpr NameId noName = unknownName - 1; // the line holds no "="

    // Where the lines of one name stand: the first of them and how many.
    struct NameSlot {
        int first;
        int count;
    };

    // A line holding a copy of the pieces one after another, kept in the
    // list's own text block: short texts cost no allocation each.
    Line storeText(std::initializer_list<std::string_view> pieces);
    static Line sharedLine(SharedText storage, std::size_t offset, std::size_t length);
    int appendLine(Line line);
    void replaceLine(int index, Line fresh);
    void insertLine(int index, Line line);
    void checkIndex(int index, int limit) const;
    int findName(std::string_view name) const;
    void buildIndex() const;
    void indexLine(int index) const;
    void unindexLine(int index) const;
    void invalidateIndex() const;
    void refreshNameIds() const;

    GapVector<Line> lines_;
    // Where copies of new texts go; a fresh block, twice as large up to a
    // limit, when a text does not fit. Replaced texts stay in their block
    // until no line views it any more.
    SharedText store_;
    std::size_t nextBlockSize_ = minimumBlockSize;
    static constexpr std::size_t minimumBlockSize = 256;
    static constexpr std::size_t maximumBlockSize = 64 * 1024;
    // Name number -> where the lines of that name stand; built on the first
    // lookup, kept up to date by append and replace, dropped by other changes.
    mutable std::unordered_map<NameId, NameSlot> nameIndex_;
    mutable bool indexValid_ = false;
    // The name numbering the lines' numbers and the index belong to.
    mutable std::uint64_t idGeneration_ = 0;

    // The last name looked up and where it was found, reused while the list
    // is unchanged: a tally reads a value and then stores the new one.
    struct LastLookup {
        std::string name;
        int index = -1;
        std::uint64_t generation = ~std::uint64_t{0};
    };
    mutable LastLookup lastLookup_;
    // Counts the changes that may move a name's first line.
    mutable std::uint64_t generation_ = 0;
};

} // namespace varnok
