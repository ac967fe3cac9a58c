// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/party_inventory.hpp"

#include "history/history_csv.hpp"
#include "history/report_column.hpp"

namespace varnok {

// Gathers the latest report of each character into one table with a column per character, and
// gives its sums and headings. One rows builder is shared by all the columns, so an item that
// several characters hold ends up in a common row. codes and the table's columns grow together,
// one entry each per member, and the headings rely on that shared index.
std::int64_t PartyInventory::total(int row) const
{
    std::int64_t sum = 0;
    for (const HistoryCell& cell : table.rows.at(static_cast<std::size_t>(row)).cells)
        sum += cell.count;
    return sum;
}

PartyInventory partyInventory(const std::vector<PartyMember>& members)
{
    PartyInventory inventory;
    EndInventoryReader reader;
    HistoryRowsBuilder rows;
    SilentProgress progress;
    for (const PartyMember& member : members) {
        inventory.codes.push_back(member.code);
        const TurnReport* latest = member.latestReport();
        if (!latest) {
            // The empty column keeps later characters at the same index in codes and columns.
            inventory.table.columns.push_back(HistoryColumn{ColumnKind::gap, 0, 0, {}, {}, 0, {}});
            continue;
        }
        // As the history reads a column: a report that cannot be read gives
        // its message instead of counts.
        const int column = static_cast<int>(inventory.table.columns.size());
        // The index was taken before this push, so it is the one the new column gets and the one
        // its counts are filed under.
        inventory.table.columns.push_back(readReportColumn(reader, *latest, column, rows, progress));
    }
    // Taken only after the last member, when the rows hold the counts of all columns.
    inventory.table.rows = rows.takeRows();
    return inventory;
}

std::string partyColumnHeading(const PartyInventory& inventory, int column)
{
    const std::size_t index = static_cast<std::size_t>(column);
    std::string heading = inventory.codes.at(index);
    const HistoryColumn& report = inventory.table.columns.at(index);
    // Only a failed column says more than the code; a gap column looks like a read one here.
    if (report.kind == ColumnKind::failed) {
        heading += ' ';
        heading += csvColumnHeading(report);
    }
    return heading;
}

} // namespace varnok
