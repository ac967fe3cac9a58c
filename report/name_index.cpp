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
    if (!current())
        build(list);
    const auto found = slots_.find(nameIdOf(name));
    return found == slots_.end() ? -1 : found->second.first;
}

void NameIndex::appended(int index, std::string_view text)
{
    if (!current())
        return;
    lineNames_.push_back(nameIdOfLine(text));
    indexLine(index);
}

void NameIndex::replaced(int index, std::string_view old, std::string_view fresh)
{
    if (!current())
        return;
    // A tally rewrites an entry under the same name: a name spelt byte for
    // byte alike keeps its number, and the index stays as it is.
    const NameId freshName = nameOf(old) == nameOf(fresh) ? lineNames_[static_cast<std::size_t>(index)]
                                                          : nameIdOfLine(fresh);
    if (freshName == lineNames_[static_cast<std::size_t>(index)])
        return;
    unindexLine(index);
    lineNames_[static_cast<std::size_t>(index)] = freshName;
    indexLine(index);
}

void NameIndex::forget()
{
    if (!built_)
        return;
    built_ = false;
    lineNames_.clear();
    slots_.clear();
}

bool NameIndex::current()
{
    if (built_ && idGeneration_ != nameIdGeneration())
        forget();
    return built_;
}

void NameIndex::build(const TStringList& list)
{
    built_ = true;
    idGeneration_ = nameIdGeneration();
    lineNames_.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        lineNames_.push_back(nameIdOfLine(list.at(i)));
        indexLine(i);
    }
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
