// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <vector>

namespace varnok {

// The rows of table in the order of one of its columns, as row numbers: the
// money row first whichever way, then the others by the column's counts (an
// absent count below every count) or, for column -1, by their names under
// the name comparison; rows that sort equal keep the table's order.
std::vector<int> rowOrder(const HistoryTable& table, int column, bool descending);

} // namespace varnok
