// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/csv_writer.hpp"
#include "history/history_table.hpp"

#include <string>

namespace varnok {

// The column's heading in code page 1250 as the CSV writes it: a failed
// report's heading followed by ": " and its message.
std::string csvColumnHeading(const HistoryColumn& column);

// The row's fields: its name and its count in every column, empty where the
// item is absent (the line is not ended).
void writeRowFields(CsvWriter& csv, const HistoryTable& table, int row);

// The history as CSV in UTF-8: a heading line "Tárgy" and the column
// headings (a failed report's heading followed by ": " and its message),
// then a line per row, the name and its counts, empty where the item is
// absent. Fields holding the separator, a quote or a line break are quoted;
// lines end in CR LF.
std::string historyCsv(const HistoryTable& table, CsvFormat format = CsvFormat::plain);

} // namespace varnok
