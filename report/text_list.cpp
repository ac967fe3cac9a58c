#include "report/text_list.hpp"

#include "report/error.hpp"
#include "report/name_comparison.hpp"

#include <algorithm>

namespace varnok {

const std::string* TStringList::Line::nameSortKey() const
{
    if (!nameKeyDone) {
        const std::string_view whole = text();
        const auto equals = whole.find('=');
        if (equals != std::string_view::npos)
            nameKey = std::make_unique<std::string>(names::sortKey(whole.substr(0, equals)));
        nameKeyDone = true;
    }
    return nameKey.get();
}

const std::string& TStringList::Line::wholeSortKey() const
{
    if (!wholeKey)
        wholeKey = std::make_unique<std::string>(names::sortKey(text()));
    return *wholeKey;
}

TStringList::TStringList(const TStringList& other) { assign(other); }

TStringList& TStringList::operator=(const TStringList& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

TStringList::Line TStringList::makeLine(std::string text)
{
    Line line;
    line.length = text.size();
    if (!text.empty())
        line.storage = std::make_shared<const std::string>(std::move(text));
    return line;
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

int TStringList::append(std::string text)
{
    const int index = count();
    lines_.push_back(makeLine(std::move(text)));
    indexAppended(index);
    return index;
}

int TStringList::appendShared(std::shared_ptr<const std::string> storage, std::size_t offset, std::size_t length)
{
    const int index = count();
    lines_.push_back(Line{std::move(storage), offset, length, nullptr, false, nullptr});
    indexAppended(index);
    return index;
}

void TStringList::insert(int index, std::string text)
{
    checkIndex(index, count() + 1);
    lines_.insert(static_cast<std::size_t>(index), makeLine(std::move(text)));
    invalidateIndex();
}

void TStringList::insertShared(int index, std::shared_ptr<const std::string> storage, std::size_t offset,
                               std::size_t length)
{
    checkIndex(index, count() + 1);
    lines_.insert(static_cast<std::size_t>(index), Line{std::move(storage), offset, length, nullptr, false, nullptr});
    invalidateIndex();
}

void TStringList::insertPieceOf(int index, int source, std::size_t offset, std::size_t length)
{
    checkIndex(source, count());
    const Line& from = lines_[static_cast<std::size_t>(source)];
    insertShared(index, from.storage, from.offset + offset, length);
}

void TStringList::replace(int index, std::string text)
{
    checkIndex(index, count());
    Line& line = lines_[static_cast<std::size_t>(index)];
    if (indexValid_)
        unindex(index, line);
    line = makeLine(std::move(text));
    if (indexValid_) {
        if (const std::string* key = line.nameSortKey()) {
            auto& indexes = nameIndex_[*key];
            indexes.insert(std::lower_bound(indexes.begin(), indexes.end(), index), index);
        }
    }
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
    invalidateIndex();
}

void TStringList::assign(const TStringList& other)
{
    if (this == &other)
        return;
    clear();
    for (int i = 0; i < other.count(); ++i)
        lines_.push_back(other.lines_[static_cast<std::size_t>(i)].copy());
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
    std::string entry;
    entry.reserve(name.size() + 1 + value.size());
    entry.append(name).append("=").append(value);
    if (index >= 0)
        replace(index, std::move(entry));
    else
        append(std::move(entry));
}

int TStringList::findName(std::string_view name) const
{
    // A line's name ends before its first "=", so a name holding one is never found.
    if (name.find('=') != std::string_view::npos)
        return -1;
    if (!indexValid_)
        buildIndex();
    const auto found = nameIndex_.find(names::sortKey(name));
    if (found == nameIndex_.end() || found->second.empty())
        return -1;
    return found->second.front();
}

void TStringList::buildIndex() const
{
    nameIndex_.clear();
    indexValid_ = true;
    for (int i = 0; i < count(); ++i)
        indexAppended(i);
}

void TStringList::indexAppended(int index) const
{
    if (!indexValid_)
        return;
    if (const std::string* key = lines_[static_cast<std::size_t>(index)].nameSortKey())
        nameIndex_[*key].push_back(index);
}

void TStringList::unindex(int index, const Line& line) const
{
    const std::string* key = line.nameSortKey();
    if (key == nullptr)
        return;
    auto& indexes = nameIndex_[*key];
    const auto at = std::lower_bound(indexes.begin(), indexes.end(), index);
    if (at != indexes.end() && *at == index)
        indexes.erase(at);
}

void TStringList::invalidateIndex() const
{
    if (!indexValid_)
        return;
    nameIndex_.clear();
    indexValid_ = false;
}

void TStringList::sort()
{
    std::vector<Line>& lines = lines_.contiguous();
    if (lines.size() < 2)
        return;
    invalidateIndex();
    quickSort(lines, 0, lines.size() - 1);
}

// Partitions around the middle line exactly as the program always has: the
// final place of lines that compare equal depends on these very steps. The
// sub-ranges are independent, so taking the smaller one first (to bound the
// recursion depth) gives the same result as taking the left one first.
void TStringList::quickSort(std::vector<Line>& lines, std::size_t lo, std::size_t hi)
{
    const auto less = [&](std::size_t a, std::size_t b) { return lines[a].wholeSortKey() < lines[b].wholeSortKey(); };
    while (lo < hi) {
        auto i = static_cast<std::ptrdiff_t>(lo);
        auto j = static_cast<std::ptrdiff_t>(hi);
        auto p = static_cast<std::ptrdiff_t>((lo + hi) / 2);
        do {
            while (less(static_cast<std::size_t>(i), static_cast<std::size_t>(p)))
                ++i;
            while (less(static_cast<std::size_t>(p), static_cast<std::size_t>(j)))
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(lines[static_cast<std::size_t>(i)], lines[static_cast<std::size_t>(j)]);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        const auto left = std::pair{static_cast<std::ptrdiff_t>(lo), j};
        const auto right = std::pair{i, static_cast<std::ptrdiff_t>(hi)};
        const bool leftSmaller = left.second - left.first < right.second - right.first;
        const auto& small = leftSmaller ? left : right;
        const auto& large = leftSmaller ? right : left;
        if (small.first < small.second)
            quickSort(lines, static_cast<std::size_t>(small.first), static_cast<std::size_t>(small.second));
        if (large.first >= large.second)
            return;
        lo = static_cast<std::size_t>(large.first);
        hi = static_cast<std::size_t>(large.second);
    }
}

} // namespace varnok
