// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_saving.hpp"

#include "app/controls/message_boxes.hpp"
#include "app/desktop/folder_names.hpp"
#include "report/save_failure.hpp"

#include <QSaveFile>

#include <algorithm>

namespace varnok {

bool saveHistoryFile(QWidget* parent, const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (opened && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        file.commit())
        return true;
    // The same words as a listing that cannot be saved: the path and why.
    MessageBoxes::showError(parent, saveFailureDetail(folderPath(path), opened));
    return false;
}

HistoryTable tableOfRows(const HistoryTable& table, std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    HistoryTable kept{table.columns, {}};
    kept.rows.reserve(rows.size());
    for (const int row : rows)
        kept.rows.push_back(table.rows[static_cast<std::size_t>(row)]);
    return kept;
}

} // namespace varnok
