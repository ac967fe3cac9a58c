// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <QString>

#include <string_view>
#include <vector>

class QWidget;

namespace varnok {

// Writes bytes to the file at path whole, or leaves the file as it was. When
// that fails, the error box says so in Hungarian, naming the file and, where
// it is plain, why. Gives whether the file was written.
bool saveHistoryFile(QWidget* parent, const QString& path, std::string_view bytes);

// The table with only the rows given (the table's row numbers), in the
// table's own order: what a filter leaves of it to save.
HistoryTable tableOfRows(const HistoryTable& table, std::vector<int> rows);

} // namespace varnok
