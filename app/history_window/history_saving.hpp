// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/csv_writer.hpp"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace varnok {

// Writes bytes to the file at path whole, or leaves the file as it was. When
// that fails, the error box says so in Hungarian, naming the file and, where
// it is plain, why. Gives whether the file was written.
bool saveHistoryFile(QWidget* parent, const QString& path, std::string_view bytes);

// Asks where to save a table as CSV and in which of its two forms (commas,
// or semicolons for a spreadsheet set to Hungarian), offering suggestedPath,
// and writes there the bytes csvBytes gives for that form. Nothing when the
// dialog is cancelled.
void saveCsvAs(QWidget* parent, const QString& caption, const QString& suggestedPath,
               const std::function<std::string(CsvFormat)>& csvBytes);

} // namespace varnok
