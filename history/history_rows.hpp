// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnok {

// Gathers the items of the columns of a history into rows: names that the
// name comparison takes as equal share a row, which keeps the spelling met
// last. Columns are added in turn order.
class HistoryRowsBuilder {
public:
    // Starts with the money row.
    HistoryRowsBuilder();

    // The column that the next items belong to; columns count from 0.
    void startColumn(int column);
    // The item's end-of-turn count in the current column.
    void addItem(std::string_view name, std::int32_t count);

    // The rows: money first, the others in the order of the name comparison.
    std::vector<HistoryRow> takeRows();

private:
    std::size_t rowFor(std::string_view name);

    std::vector<HistoryRow> rows_;
    std::vector<std::string> keys_; // each row's sort key, until the rows are taken
    // A name's row by the thread's name number (noRow where not known yet),
    // valid while the numbering's generation stays: a name met again costs
    // neither a sort key nor a hash of its own.
    static constexpr std::uint32_t noRow = ~std::uint32_t{0};
    std::vector<std::uint32_t> rowOfName_;
    std::uint64_t nameGeneration_ = 0;
    std::unordered_map<std::string, std::size_t> rowOfKey_;
    int column_ = 0;
};

} // namespace varnok
