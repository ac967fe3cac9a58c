#include "report/name_index.hpp"

#include "report/tally_entry.hpp"
#include "report/text_list.hpp"

#include <algorithm>

namespace varnok {

NameId NameIndex::nameIdOfLine(std::string_view text)
{
    const auto name = nameOf(text);
    return name ? nameIdOf(*name) : noName;
}

int NameIndex::firstLineNamed(std::string_view name, const TStringList& list)
{
    if (name.find('=') != std::string_view::npos)
        return -1;
    checkGeneration();
    if (lastValid_ && lastName_ == name)
        return lastLine_;
    if (!built_)
        build(list);
    const auto found = slots_.find(nameIdOf(name));
    lastName_.assign(name); // reuses the memory of the last name
    lastLine_ = found == slots_.end() ? -1 : found->second.first;
    lastValid_ = true;
    return lastLine_;
}

bool NameIndex::holdsNumbers()
{
    if (!built_ && lineNames_.empty())
        return false;
    checkGeneration();
    return built_ || !lineNames_.empty();
}

void NameIndex::appended(int index, std::string_view text)
{
    lastValid_ = false;
    if (!holdsNumbers())
        return;
    lineNames_.push_back(nameIdOfLine(text));
    if (built_)
        indexLine(index);
}

void NameIndex::replaced(int index, std::string_view old, std::string_view fresh)
{
    if (!holdsNumbers())
        return;
    // A tally rewrites an entry under the same name: a name spelt byte for
    // byte alike keeps its number, and the index stays as it is.
    NameId& line = lineNames_[static_cast<std::size_t>(index)];
    const NameId freshName = nameOf(old) == nameOf(fresh) ? line : nameIdOfLine(fresh);
    if (freshName == line)
        return;
    lastValid_ = false;
    if (built_)
        unindexLine(index);
    line = freshName;
    if (built_)
        indexLine(index);
}

void NameIndex::sorted(const std::vector<std::uint32_t>& order)
{
    dropSlots();
    if (lineNames_.empty())
        return;
    std::vector<NameId> names;
    names.reserve(order.size());
    for (const std::uint32_t position : order)
        names.push_back(lineNames_[position]);
    lineNames_ = std::move(names);
}

void NameIndex::copiedFrom(const NameIndex& other)
{
    dropSlots();
    lineNames_ = other.lineNames_;
    idGeneration_ = other.idGeneration_;
}

void NameIndex::forget()
{
    dropSlots();
    lineNames_.clear();
}

void NameIndex::dropSlots()
{
    lastValid_ = false;
    if (!built_)
        return;
    built_ = false;
    slots_.clear();
}

void NameIndex::checkGeneration()
{
    if (idGeneration_ == nameIdGeneration())
        return;
    idGeneration_ = nameIdGeneration();
    forget();
}

void NameIndex::build(const TStringList& list)
{
    built_ = true;
    if (lineNames_.empty()) {
        lineNames_.reserve(static_cast<std::size_t>(list.count()));
        for (int i = 0; i < list.count(); ++i)
            lineNames_.push_back(nameIdOfLine(list.at(i)));
    }
    for (int i = 0; i < list.count(); ++i)
        indexLine(i);
}

void NameIndex::indexLine(int index)
{
    const NameId name = lineNames_[static_cast<std::size_t>(index)];
    if (name == noName)
        return;
    const auto [slot, added] = slots_.try_emplace(name, NameSlot{index, 1});
    if (!added) {
        slot->second.first = std::min(slot->second.first, index);
        ++slot->second.count;
    }
}

// Forgets line index under its name; when it was the first line of that
// name, the next one takes its place.
void NameIndex::unindexLine(int index)
{
    const NameId name = lineNames_[static_cast<std::size_t>(index)];
    if (name == noName)
        return;
    const auto slot = slots_.find(name);
    if (slot == slots_.end())
        return;
    if (--slot->second.count == 0) {
        slots_.erase(slot);
        return;
    }
    if (slot->second.first != index)
        return;
    for (std::size_t next = static_cast<std::size_t>(index) + 1; next < lineNames_.size(); ++next) {
        if (lineNames_[next] == name) {
            slot->second.first = static_cast<int>(next);
            return;
        }
    }
}

} // namespace varnok
