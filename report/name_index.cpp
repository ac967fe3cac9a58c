// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/name_index.hpp"

#include "report/tally_entry.hpp"
#include "report/text_list.hpp"

namespace varnok {

NameId NameIndex::idOfLineText(std::string_view text)
{
    const auto name = nameOf(text);
    return name ? nameIdOf(*name) : noName;
}

NameId NameIndex::idOfName(std::string_view name)
{
    if (name.find('=') != std::string_view::npos)
        return noName;
    checkGeneration();
    if (lastId_ != noName && lastName_ == name)
        return lastId_;
    lastId_ = nameIdOf(name);
    lastName_.assign(name); // reuses the memory of the last name
    return lastId_;
}

void NameIndex::prepareForReading(const TStringList& list)
{
    checkGeneration();
    if (!built_)
        build(list);
}

NameId NameIndex::idOfLine(int index, const TStringList& list)
{
    prepareForReading(list);
    return lineNames_[static_cast<std::size_t>(index)];
}

int NameIndex::firstLineWithId(NameId id, const TStringList& list)
{
    if (id == noName)
        return -1;
    prepareForReading(list);
    return firstLines_.find(id);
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
    if (holdsNumbers())
        appendedWithId(index, idOfLineText(text));
}

void NameIndex::appendedWithId(int index, NameId id)
{
    if (!holdsNumbers())
        return;
    lineNames_.push_back(id);
    if (built_ && id != noName)
        firstLines_.addIfAbsent(id, index);
}

void NameIndex::replaced(int index, std::string_view old, std::string_view fresh)
{
    if (!holdsNumbers())
        return;
    // A tally rewrites an entry under the same name: a name spelt byte for
    // byte alike keeps its number, and the index stays as it is.
    if (nameOf(old) != nameOf(fresh))
        replacedWithId(index, idOfLineText(fresh));
}

void NameIndex::replacedWithId(int index, NameId id)
{
    if (!holdsNumbers())
        return;
    NameId& line = lineNames_[static_cast<std::size_t>(index)];
    if (line == id)
        return;
    line = id;
    // The table holds first lines only, so a line that changes its name
    // drops it, to be built again at the next lookup. Lists that are looked
    // up keep their lines' names, so this happens seldom.
    dropTable();
}

void NameIndex::sorted(const std::vector<std::uint32_t>& order)
{
    dropTable();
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
    dropTable();
    lineNames_ = other.lineNames_;
    idGeneration_ = other.idGeneration_;
}

void NameIndex::forget()
{
    dropTable();
    lineNames_.clear();
}

// The table's memory goes with it: several large lists are indexed in turn,
// and each holding a table it no longer uses would add up.
void NameIndex::dropTable()
{
    built_ = false;
    firstLines_ = NumberTable();
}

void NameIndex::checkGeneration()
{
    if (idGeneration_ == nameIdGeneration())
        return;
    idGeneration_ = nameIdGeneration();
    forget();
    lastId_ = noName;
}

void NameIndex::build(const TStringList& list)
{
    built_ = true;
    const auto count = static_cast<std::size_t>(list.count());
    if (lineNames_.empty()) {
        lineNames_.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            lineNames_.push_back(idOfLineText(list.at(static_cast<int>(i))));
    }
    firstLines_.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (lineNames_[i] != noName)
            firstLines_.addIfAbsent(lineNames_[i], static_cast<std::int32_t>(i));
}

} // namespace varnok
