// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_rows.hpp"

#include "history/name_search_key.hpp"
#include "inventory/report_texts.hpp"
#include "report/name_comparison.hpp"

#include <algorithm>
#include <numeric>

namespace varnok {

// Gathers items column by column into one row per name and sorts the rows once, when they are
// taken. rowFor looks a name up by its number first and, on a miss, by its sort key, which brings
// together spellings that compare equal. rows_ and keys_ grow in step, so one index serves both;
// the constructor's call makes money row 0, which takeRows keeps in front.
HistoryRowsBuilder::HistoryRowsBuilder()
{
    const std::string_view money = moneyItem.substr(1); // less its leading blank
    rowFor(money);
}

void HistoryRowsBuilder::startColumn(int column) { column_ = column; }

void HistoryRowsBuilder::addItem(std::string_view name, std::int32_t count)
{
    HistoryRow& row = rows_[rowFor(name)];
    if (row.name != name) // the spelling met last
        row.name = name;
    row.cells.push_back(HistoryCell{column_, count});
}

std::size_t HistoryRowsBuilder::rowFor(std::string_view name)
{
    // A new generation may give an old number to another name, so the number lookup is dropped;
    // rows_ and rowOfKey_ do not depend on numbers and stay.
    if (nameGeneration_ != nameIdGeneration()) {
        rowOfName_.clear();
        nameGeneration_ = nameIdGeneration();
    }
    const NameId id = nameIdOf(name);
    if (id < rowOfName_.size() && rowOfName_[id] != noRow)
        return rowOfName_[id];
    std::string key = nameSortKey(name);
    // The size is the index a new row will get; for a known key the stored index stays.
    auto [place, added] = rowOfKey_.try_emplace(key, rows_.size());
    if (added) {
        rows_.push_back(HistoryRow{std::string(name), {}, {}});
        keys_.push_back(std::move(key));
    }
    if (id >= rowOfName_.size())
        rowOfName_.resize(std::size_t{id} + 1, noRow);
    rowOfName_[id] = static_cast<std::uint32_t>(place->second);
    return place->second;
}

std::vector<HistoryRow> HistoryRowsBuilder::takeRows()
{
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Row 0 is money and stays first.
    std::sort(order.begin() + 1, order.end(), [this](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
    std::vector<HistoryRow> sorted;
    sorted.reserve(rows_.size());
    for (const std::size_t index : order) {
        sorted.push_back(std::move(rows_[index]));
        sorted.back().sortKey = std::move(keys_[index]);
        // Made only now, from the spelling the row ended up with.
        sorted.back().searchKey = nameSearchKey(sorted.back().name);
    }
    rows_.clear();
    keys_.clear();
    rowOfName_.clear();
    rowOfKey_.clear();
    return sorted;
}

} // namespace varnok
