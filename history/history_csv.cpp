// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_csv.hpp"

#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

namespace varnok {

using namespace varnok::literals;

// Turns a history table into CSV text. Names and headings are held in code page 1250 and become
// UTF-8 on their way into the writer, which does the separating and quoting. The heading line
// comes first, then each row goes through writeRowFields, which leaves ending the line to its
// caller.
std::string csvColumnHeading(const HistoryColumn& column)
{
    std::string heading = columnHeading(column);
    if (column.kind == ColumnKind::failed) {
        heading += ": ";
        heading += column.error;
    }
    return heading;
}

void writeRowFields(CsvWriter& csv, const HistoryTable& table, int row)
{
    csv.field(cp1250ToUtf8(table.rows.at(static_cast<std::size_t>(row)).name));
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
        // An absent item still takes up an empty field, so later counts stay under their headings;
        // a count of 0 is written as 0.
        if (const auto count = table.count(row, column))
            csv.number(*count);
        else
            csv.field({});
    }
}

std::string historyCsv(const HistoryTable& table, CsvFormat format)
{
    CsvWriter csv(format);
    csv.field(cp1250ToUtf8("Tárgy"_cp));
    for (const HistoryColumn& column : table.columns)
        csv.field(cp1250ToUtf8(csvColumnHeading(column)));
    csv.endLine();
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        writeRowFields(csv, table, row);
        csv.endLine();
    }
    return csv.take();
}

} // namespace varnok
