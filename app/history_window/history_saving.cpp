// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_saving.hpp"

#include "app/controls/message_boxes.hpp"
#include "app/controls/save_dialogs.hpp"
#include "app/desktop/folder_names.hpp"
#include "report/save_failure.hpp"

#include <QSaveFile>

#include <algorithm>

namespace varnok {
namespace {

// The save dialog's two forms of the CSV, in the order of CsvFormat.
const QStringList csvFilters = {QStringLiteral("CSV, vesszővel tagolva (*.csv)"),
                                QStringLiteral("CSV magyar beállítású táblázatkezelőnek, pontosvesszővel (*.csv)")};

} // namespace

// QSaveFile collects the bytes apart from the target and puts them in its place only at commit();
// returning before that drops them and leaves the old file.
bool saveHistoryFile(QWidget* parent, const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    // The tests run in this order and stop at the first failure: a short write or the -1 of an
    // error never reaches commit(). Whether the file opened is kept apart, for the wording of the
    // error.
    if (opened && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit())
        return true;
    // The same words as a listing that cannot be saved: the path and why.
    MessageBoxes::showError(parent, saveFailureDetail(folderPath(path), opened));
    return false;
}

// Takes rows by value so that it can sort its own copy: {5, 0, 3} as shown on screen is saved as
// 0, 3, 5. Each number must be a row of the table, and all columns are kept.
HistoryTable tableOfRows(const HistoryTable& table, std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    HistoryTable kept{table.columns, {}};
    kept.rows.reserve(rows.size());
    for (const int row : rows)
        kept.rows.push_back(table.rows[static_cast<std::size_t>(row)]);
    return kept;
}

std::optional<SaveDialogs::Option> shownRowsOption(bool filtering, int rowsShown, int rows, const QString& filterText)
{
    if (!filtering)
        return std::nullopt;
    // The user's text is filled in last, so that a "%1" typed into the filter is not replaced by a
    // number.
    return SaveDialogs::Option{
        QStringLiteral("Csak a szűrt sorok mentése (%1 / %2 sor, szűrés: „%3”); pipa nélkül az egész táblázat")
            .arg(rowsShown)
            .arg(rows)
            .arg(filterText.trimmed()),
        true};
}

void saveCsvAs(QWidget* parent, const QString& caption, const QString& suggestedPath,
               const std::optional<SaveDialogs::Option>& shownOnly,
               const std::function<std::string(CsvFormat, bool shownOnly)>& csvBytes)
{
    const SaveDialogs::Choice choice =
        SaveDialogs::askSavePath(parent, caption, suggestedPath, csvFilters, QStringLiteral("csv"), shownOnly);
    // An empty path means a cancelled dialog, and csvBytes is not called then.
    if (choice.path.isEmpty())
        return;
    // The filter's position in csvFilters decides: 1 is the semicolon form, and any other value
    // gives plain commas.
    const CsvFormat format = choice.filter == 1 ? CsvFormat::hungarianSpreadsheet : CsvFormat::plain;
    saveHistoryFile(parent, choice.path, csvBytes(format, choice.optionChecked));
}

} // namespace varnok
