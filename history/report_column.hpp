// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/character_reports.hpp"
#include "history/end_inventory_reader.hpp"
#include "history/history_rows.hpp"
#include "history/history_table.hpp"
#include "report/progress_indicator.hpp"

namespace varnok {

// Reads report as column number column of a history: its items go to rows
// and the report's column is given; a report that cannot be read gives a
// failed column with its message and adds no items. What progress throws
// that is no error (a stop) passes through.
HistoryColumn readReportColumn(EndInventoryReader& reader, const TurnReport& report, int column,
                               HistoryRowsBuilder& rows, ProgressIndicator& progress);

} // namespace varnok
