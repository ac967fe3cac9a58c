#include "report/text_list.hpp"

#include "report/error.hpp"
#include "report/line_sorter.hpp"

#include <algorithm>
#include <optional>

namespace varnok {

namespace {

// A line's name: its text before its first "="; nothing when it holds none.
std::optional<std::string_view> nameOf(std::string_view line)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return line.substr(0, equals);
}

} // namespace

EntryParts splitEntry(std::string_view entry)
{
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos)
        return {entry, {}};
    return {entry.substr(0, equals), entry.substr(equals + 1)};
}

NameId TStringList::Line::name() const
{
    if (nameId == unknownName) {
        const auto name = nameOf(text());
        nameId = name ? nameIdOf(*name) : noName;
    }
    return nameId;
}

TStringList::TStringList(const TStringList& other) { assign(other); }

TStringList& TStringList::operator=(const TStringList& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

TStringList::Line TStringList::storeText(std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (const std::string_view piece : pieces)
        length += piece.size();
    if (length == 0)
        return Line{};
    if (store_.room() < length) {
        store_ = SharedText::withCapacity(std::max(nextBlockSize_, length));
        nextBlockSize_ = std::min(nextBlockSize_ * 2, maximumBlockSize);
    }
    Line line = sharedLine(store_, store_.view().size(), length);
    for (const std::string_view piece : pieces)
        store_.appendInPlace(piece);
    return line;
}

// Offsets and lengths inside a block fit in 32 bits, as blocks are smaller
// than 4 GiB.
TStringList::Line TStringList::sharedLine(SharedText storage, std::size_t offset, std::size_t length)
{
    return Line{std::move(storage), static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)};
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

int TStringList::appendShared(SharedText storage, std::size_t offset, std::size_t length)
{
    return appendLine(sharedLine(std::move(storage), offset, length));
}

void TStringList::insert(int index, std::string_view text) { insertLine(index, storeText({text})); }

void TStringList::insertShared(int index, SharedText storage, std::size_t offset, std::size_t length)
{
    insertLine(index, sharedLine(std::move(storage), offset, length));
}

int TStringList::appendLine(Line line)
{
    ++generation_;
    const int index = count();
    lines_.push_back(std::move(line));
    if (indexValid_) {
        refreshNameIds(); // drops the index when the name numbers were renewed
        if (indexValid_)
            indexLine(index);
    }
    return index;
}

void TStringList::insertLine(int index, Line line)
{
    checkIndex(index, count() + 1);
    lines_.insert(static_cast<std::size_t>(index), std::move(line));
    invalidateIndex();
}

void TStringList::insertPieceOf(int index, int source, std::size_t offset, std::size_t length)
{
    checkIndex(source, count());
    const Line& from = lines_[static_cast<std::size_t>(source)];
    insertShared(index, from.storage, from.offset + offset, length);
}

void TStringList::replace(int index, std::string_view text)
{
    checkIndex(index, count());
    replaceLine(index, storeText({text}));
}

void TStringList::replaceLine(int index, Line fresh)
{
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (indexValid_)
        refreshNameIds(); // drops the index when the name numbers were renewed
    if (!indexValid_) {
        ++generation_;
        line = std::move(fresh);
        return;
    }
    // A tally rewrites an entry under the same name: the index stays as it
    // is, and a name spelt byte for byte alike keeps its number.
    if (line.nameId != unknownName && nameOf(line.text()) == nameOf(fresh.text()))
        fresh.nameId = line.nameId;
    if (fresh.name() != line.name()) {
        unindexLine(index);
        line = std::move(fresh);
        indexLine(index);
        ++generation_;
        return;
    }
    line = std::move(fresh);
}

void TStringList::remove(int index)
{
    checkIndex(index, count());
    lines_.erase(static_cast<std::size_t>(index));
    invalidateIndex();
}

void TStringList::clear()
{
    lines_.clear();
    store_ = SharedText();
    nextBlockSize_ = minimumBlockSize;
    invalidateIndex();
}

void TStringList::reserve(int count)
{
    if (count > 0)
        lines_.reserve(static_cast<std::size_t>(count));
}

void TStringList::assign(const TStringList& other)
{
    if (this == &other)
        return;
    clear();
    lines_.reserve(static_cast<std::size_t>(other.count()));
    for (int i = 0; i < other.count(); ++i)
        lines_.push_back(other.lines_[static_cast<std::size_t>(i)]);
    idGeneration_ = other.idGeneration_; // the name numbers come along
}

std::string_view TStringList::value(std::string_view name) const
{
    const int index = findName(name);
    if (index < 0)
        return {};
    const std::string_view line = lines_[static_cast<std::size_t>(index)].text();
    return line.substr(line.find('=') + 1);
}

void TStringList::setValue(std::string_view name, std::string_view value)
{
    const int index = findName(name);
    if (value.empty()) {
        if (index >= 0)
            remove(index);
        return;
    }
    Line entry = storeText({name, "=", value});
    if (index >= 0)
        replaceLine(index, std::move(entry));
    else
        appendLine(std::move(entry));
}

int TStringList::findName(std::string_view name) const
{
    // A line's name ends before its first "=", so a name holding one is never found.
    if (name.find('=') != std::string_view::npos)
        return -1;
    refreshNameIds();
    if (lastLookup_.generation == generation_ && lastLookup_.name == name)
        return lastLookup_.index;
    if (!indexValid_)
        buildIndex();
    const auto found = nameIndex_.find(nameIdOf(name));
    const int index = found == nameIndex_.end() ? -1 : found->second.first;
    lastLookup_.name.assign(name); // reuses the memory of the last name
    lastLookup_.index = index;
    lastLookup_.generation = generation_;
    return index;
}

void TStringList::buildIndex() const
{
    nameIndex_.clear();
    indexValid_ = true;
    for (int i = 0; i < count(); ++i)
        indexLine(i);
}

void TStringList::indexLine(int index) const
{
    const NameId name = lines_[static_cast<std::size_t>(index)].name();
    if (name == noName)
        return;
    const auto [slot, added] = nameIndex_.try_emplace(name, NameSlot{index, 1});
    if (!added) {
        slot->second.first = std::min(slot->second.first, index);
        ++slot->second.count;
    }
}

// Forgets line index under its name; when it was the first line of that
// name, the next one takes its place.
void TStringList::unindexLine(int index) const
{
    const NameId name = lines_[static_cast<std::size_t>(index)].name();
    if (name == noName)
        return;
    const auto slot = nameIndex_.find(name);
    if (slot == nameIndex_.end())
        return;
    if (--slot->second.count == 0) {
        nameIndex_.erase(slot);
        return;
    }
    if (slot->second.first != index)
        return;
    for (int next = index + 1; next < count(); ++next) {
        if (lines_[static_cast<std::size_t>(next)].name() == name) {
            slot->second.first = next;
            return;
        }
    }
}

void TStringList::invalidateIndex() const
{
    ++generation_;
    if (!indexValid_)
        return;
    nameIndex_.clear();
    indexValid_ = false;
}

// Name numbers are handed out anew after the numbering forgets them; the
// lines' numbers and the index then go, to be worked out again.
void TStringList::refreshNameIds() const
{
    if (idGeneration_ == nameIdGeneration())
        return;
    idGeneration_ = nameIdGeneration();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i].nameId = unknownName;
    invalidateIndex();
}

void TStringList::sort()
{
    std::vector<Line>& lines = lines_.contiguous();
    if (lines.size() < 2)
        return;
    invalidateIndex();
    LineSorter sorter(lines.size());
    for (const Line& line : lines)
        sorter.add(line.text());
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (const std::uint32_t position : sorter.sortedOrder())
        sorted.push_back(std::move(lines[position]));
    lines = std::move(sorted);
}

} // namespace varnok
