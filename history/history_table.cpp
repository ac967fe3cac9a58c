// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_table.hpp"

#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

#include <algorithm>

namespace varnok {

using namespace varnok::literals;

// A row outside the table throws std::out_of_range, while a column without a cell, even one past
// the last, just gives nothing.
std::optional<std::int32_t> HistoryTable::count(int row, int column) const
{
    const auto& cells = rows.at(static_cast<std::size_t>(row)).cells;
    // The binary search needs the cells sorted by column. It stops at the first cell not before
    // the wanted column: with cells at 2 and 5, asking for 3 lands on 5, hence the second test
    // below.
    const auto found = std::lower_bound(cells.begin(), cells.end(), column,
                                        [](const HistoryCell& cell, int wanted) { return cell.column < wanted; });
    if (found == cells.end() || found->column != column)
        return std::nullopt;
    return found->count;
}

int HistoryTable::previousReportColumn(int column) const
{
    // Failed and gap columns are stepped over, so with report, gap, failed, report, column 3 is
    // compared with column 0.
    for (int before = column - 1; before >= 0; --before)
        if (columns.at(static_cast<std::size_t>(before)).kind == ColumnKind::report)
            return before;
    return -1;
}

std::optional<CountChange> HistoryTable::change(int row, int column) const
{
    if (columns.at(static_cast<std::size_t>(column)).kind != ColumnKind::report)
        return std::nullopt;
    const int since = previousReportColumn(column);
    if (since < 0)
        return std::nullopt;
    const auto now = count(row, column);
    const auto then = count(row, since);
    // Compared as optionals: absent and a present count of 0 differ, giving a change of 0 with
    // appeared or vanished set.
    if (now == then)
        return std::nullopt;
    // Widened before subtracting, as two 32-bit counts can differ by more than 32 bits hold.
    return CountChange{since, std::int64_t{now.value_or(0)} - then.value_or(0), !then && now, then && !now};
}

std::string columnHeading(const HistoryColumn& column)
{
    std::string heading = writeWholeNumber(column.turn);
    switch (column.kind) {
    case ColumnKind::report:
        break;
    case ColumnKind::failed:
        heading += " hibás"_cp;
        break;
    case ColumnKind::gap:
        if (column.lastTurn != column.turn) {
            heading += "–"_cp;
            heading += writeWholeNumber(column.lastTurn);
        }
        heading += " hiányzik"_cp;
        break;
    }
    return heading;
}

} // namespace varnok
