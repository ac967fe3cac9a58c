// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/table_selection.hpp"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <map>
#include <set>

namespace varnok {

QString tableSelectionText(const QTableView& view)
{
    // The selected cells by their place in the view: rows top to bottom,
    // columns left to right; the names stand first whether selected or not.
    std::map<int, std::map<int, QString>> cells;
    std::set<int> places;
    const QHeaderView& header = *view.horizontalHeader();
    const QAbstractItemModel& shown = *view.model();
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
        cells[index.row()];
        if (index.column() == 0)
            continue;
        const int place = header.visualIndex(index.column());
        cells[index.row()][place] = index.data(Qt::EditRole).toString();
        places.insert(place);
    }
    if (cells.empty())
        return {};
    QString text = shown.headerData(0, Qt::Horizontal).toString();
    for (const int place : places)
        text += QLatin1Char('\t') + shown.headerData(header.logicalIndex(place), Qt::Horizontal).toString();
    text += QLatin1Char('\n');
    for (const auto& [row, fields] : cells) {
        text += shown.index(row, 0).data(Qt::EditRole).toString();
        for (const int place : places) {
            text += QLatin1Char('\t');
            if (const auto field = fields.find(place); field != fields.end())
                text += field->second;
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace varnok
