// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <string>

namespace varnok {

// The two shapes of the history's CSV.
enum class CsvFormat {
    // RFC 4180 in UTF-8: "," between fields, no byte order mark.
    plain,
    // For a spreadsheet set to Hungarian, whose decimal separator is the
    // comma: UTF-8 behind a byte order mark (so that the accents read
    // right), ";" between fields. Counts are whole numbers written without
    // grouping, so none needs a decimal or thousands separator.
    hungarianSpreadsheet,
};

// The history as CSV in UTF-8: a heading line "Tárgy" and the column
// headings (a failed report's heading followed by ": " and its message),
// then a line per row, the name and its counts, empty where the item is
// absent. Fields holding the separator, a quote or a line break are quoted;
// lines end in CR LF.
std::u8string historyCsv(const HistoryTable& table, CsvFormat format = CsvFormat::plain);

} // namespace varnok
