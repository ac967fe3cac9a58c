// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/turn_difference.hpp"

#include "compare/kivon.hpp"
#include "report/name_comparison.hpp"
#include "report/progress_indicator.hpp"
#include "report/whole_number.hpp"

#include <string>

namespace varnok {
namespace {

// The column's end-of-turn inventory as kivon takes it: name=count.
TStringList inventoryOf(const HistoryTable& table, int column)
{
    TStringList inventory;
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row)
        if (const auto count = table.count(row, column))
            inventory.append(table.rows[static_cast<std::size_t>(row)].name + "=" + writeWholeNumber(*count));
    return inventory;
}

// The name of a listing line: what follows the blank after its number.
std::string_view listedName(std::string_view line)
{
    const std::size_t number = line.find_first_not_of(' ');
    const std::size_t blank = number == std::string_view::npos ? number : line.find(' ', number);
    return blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
}

// Moves the money's line, where there is one, to the top of the listing.
void moneyFirst(TStringList& listing, std::string_view moneyName)
{
    for (int line = 1; line < listing.count(); ++line)
        if (compareNames(listedName(listing.at(line)), moneyName) == 0) {
            const std::string money(listing.at(line));
            listing.remove(line);
            listing.insert(0, money);
            return;
        }
}

} // namespace

int reportColumnOfTurn(const HistoryTable& table, std::int32_t turn)
{
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
        const HistoryColumn& shown = table.columns[static_cast<std::size_t>(column)];
        if (shown.kind == ColumnKind::report && shown.turn == turn)
            return column;
    }
    return -1;
}

TStringList endOfTurnDifference(const HistoryTable& table, int fromColumn, int toColumn)
{
    const TStringList from = inventoryOf(table, fromColumn);
    const TStringList to = inventoryOf(table, toColumn);
    TStringList listing;
    SilentProgress unseen; // kivon moves a bar; this one is shown nowhere
    kivon(to, from, listing, unseen);
    if (!table.rows.empty())
        moneyFirst(listing, table.rows[HistoryTable::moneyRow].name);
    return listing;
}

} // namespace varnok
