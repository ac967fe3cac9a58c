// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <QAbstractTableModel>

#include <vector>

namespace varnok {

// A character's history as a table for the view: the item names in column 0,
// then a column per column of the history. A count that changed since the
// report read before carries a sign (▲ more, ▼ less) as well as a colour, and
// its tooltip tells the difference; gap and failed columns are hatched and
// say in their tooltips what is missing or why. The rows stand in the order
// of a column the view sorts by (rowOrder), so that a filter over them never
// sorts again.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HistoryModel(QObject* parent = nullptr);

    // Shows table, in the order sorted by so far.
    void setTable(HistoryTable table);
    const HistoryTable& table() const { return table_; }
    // Changes with every table set.
    int tableGeneration() const { return generation_; }

    // Puts the rows in the order of a model column (-1: the history's own
    // order); selections and the current cell stay with their rows.
    void sortBy(int column, Qt::SortOrder order);
    // The table's row shown in a model row, and back.
    int tableRow(int modelRow) const { return order_[static_cast<std::size_t>(modelRow)]; }
    int modelRow(int tableRow) const;

    // The history column shown in a model column; -1 for the names.
    static int historyColumn(int modelColumn) { return modelColumn - 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // The table's rows in the order of a model column (-1: the history's own).
    virtual std::vector<int> orderOf(int column, Qt::SortOrder order) const;
    QVariant nameData(int row, int role) const;
    // What a gap or a failed column's cells and heading say and look like.
    QVariant missingData(const HistoryColumn& column, int role) const;

private:
    QVariant countData(int row, int column, int role) const;

    HistoryTable table_;
    std::vector<int> order_; // by model row: the table's row
    int generation_ = 0;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace varnok
