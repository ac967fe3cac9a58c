// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/controls/save_dialogs.hpp"
#include "history/csv_writer.hpp"
#include "history/history_table.hpp"

#include <QString>

#include <functional>
#include <optional>
#include <string>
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

// The save dialog's check box for a table filtered by filterText: save only
// the rows shown (checked at first), or the whole table. Nothing when the
// table is not filtered.
std::optional<SaveDialogs::Option> shownRowsOption(bool filtering, int rowsShown, int rows, const QString& filterText);

// Asks where to save a table as CSV and in which of its two forms (commas,
// or semicolons for a spreadsheet set to Hungarian), offering suggestedPath
// and the check box shownOnly (where there is one), and writes there the
// bytes csvBytes gives for that form and whether the box was checked.
// Nothing when the dialog is cancelled.
void saveCsvAs(QWidget* parent, const QString& caption, const QString& suggestedPath,
               const std::optional<SaveDialogs::Option>& shownOnly,
               const std::function<std::string(CsvFormat, bool shownOnly)>& csvBytes);

} // namespace varnok
