// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/party_csv.hpp"

#include "history/history_csv.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

namespace varnok {

using namespace varnok::literals;

// Writes the party's members and its inventory as CSV tables, a heading line first and then a line
// per member or item. The texts arrive in code page 1250 and are turned into UTF-8 field by field
// on their way into the writer, while numbers go in directly. Each function uses a writer of its
// own and takes the finished text from it at the end.
std::string membersCsv(const std::vector<PartyMember>& members, CsvFormat format)
{
    CsvWriter csv(format);
    // The order of these headings has to match the order of the fields written for each member
    // below.
    for (const std::string_view heading : {"Kód"_cp, "Utolsó forduló"_cp, "Jelentések"_cp, "Hiányzó fordulók"_cp})
        csv.field(cp1250ToUtf8(heading));
    csv.endLine();
    for (const PartyMember& member : members) {
        csv.field(cp1250ToUtf8(member.code));
        csv.number(member.highestTurn);
        csv.number(member.reportCount());
        csv.field(cp1250ToUtf8(missingTurnsText(member.missingTurns)));
        csv.endLine();
    }
    return csv.take();
}

std::string inventoryCsv(const PartyInventory& inventory, CsvFormat format)
{
    const HistoryTable& table = inventory.table;
    CsvWriter csv(format);
    csv.field(cp1250ToUtf8("Tárgy"_cp));
    // One heading per table column, including characters without a readable report, keeps the
    // counts under their own character and the total last.
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column)
        csv.field(cp1250ToUtf8(partyColumnHeading(inventory, column)));
    csv.field(cp1250ToUtf8("Összesen"_cp));
    csv.endLine();
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        writeRowFields(csv, table, row);
        csv.number(inventory.total(row));
        csv.endLine();
    }
    return csv.take();
}

} // namespace varnok
