// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/report_column.hpp"

#include "report/error.hpp"

namespace varnok {

HistoryColumn readReportColumn(EndInventoryReader& reader, const TurnReport& report, int column,
                               HistoryRowsBuilder& rows, ProgressIndicator& progress)
{
    HistoryColumn read{ColumnKind::report, report.turn, report.turn, report.name, {}, 0, report.path};
    // Stopped, which the progress indicator may throw, derives from neither type caught below, so
    // it passes through to buildHistoryOf instead of becoming a failed column.
    try {
        // The whole inventory is read before rows is touched, so a failed reading leaves no part
        // of its items there.
        const std::vector<InventoryItem> items = reader.read(report.path, report.name, progress);
        rows.startColumn(column);
        for (const InventoryItem& item : items)
            rows.addItem(item.name, item.count);
    } catch (const Error& error) {
        read.kind = ColumnKind::failed;
        read.error = error.message();
        read.errorLine = error.line();
    } catch (const std::exception& error) {
        // Beyond the program's own messages: a report too large to hold.
        read.kind = ColumnKind::failed;
        // No line is known here, so errorLine keeps its 0.
        read.error = error.what();
    }
    return read;
}

} // namespace varnok
