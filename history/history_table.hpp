// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varnok {

// What a column of a character's history stands for.
enum class ColumnKind {
    report, // a turn report that was read
    failed, // a turn report that could not be read; error says why
    gap,    // turns between two reports for which no report exists
};

// One column of the history, in turn order.
struct HistoryColumn {
    ColumnKind kind = ColumnKind::report;
    std::int32_t turn = 0;           // the report's turn; a gap's first missing turn
    std::int32_t lastTurn = 0;       // a gap's last missing turn; the report's turn otherwise
    std::string reportName;          // code page 1250; empty for a gap
    std::string error;               // code page 1250: the message of a failed report
    int errorLine = 0;               // the line of the failed report the message is about; 0 when none
    std::filesystem::path path = {}; // the report's file; empty for a gap
};

// An item's end-of-turn count in one column.
struct HistoryCell {
    int column;
    std::int32_t count;
};

// One item across the turns.
struct HistoryRow {
    std::string name;               // code page 1250, as the latest turn that has it spells it
    std::vector<HistoryCell> cells; // by column, only where the item is present
    std::string sortKey;            // the name's key under the name comparison (nameSortKey)
    std::u16string searchKey = {};  // the name's key for a search within it (nameSearchKey)
};

// How a cell's count differs from that of the report read before it.
struct CountChange {
    int sinceColumn;         // the column compared with
    std::int64_t difference; // an absent item counts 0
    bool appeared;           // absent there, present here
    bool vanished;           // present there, absent here
};

// The end-of-turn inventory of every report of one character: a column per
// report (and per run of missing turns), a row per item name, the money row
// first and the others in the order of the name comparison.
struct HistoryTable {
    static constexpr int moneyRow = 0;

    std::vector<HistoryColumn> columns;
    std::vector<HistoryRow> rows;

    // The row's count in column; nothing where the item is absent.
    std::optional<std::int32_t> count(int row, int column) const;

    // The nearest column before column that is a report read; -1 when none.
    int previousReportColumn(int column) const;

    // How the cell differs from the same row in the report read before it;
    // nothing for a column that is not a report read, for the first report,
    // and for a count equal to that one.
    std::optional<CountChange> change(int row, int column) const;
};

// The column's title in code page 1250: "12"; "7 hiányzik" or "7–9 hiányzik"
// for a gap; "8 hibás" for a failed report.
std::string columnHeading(const HistoryColumn& column);

} // namespace varnok
