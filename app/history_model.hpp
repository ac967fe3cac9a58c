#pragma once

#include "history/history_table.hpp"

#include <QAbstractTableModel>

namespace varnok {

// A character's history as a table for the view: the item names in column 0,
// then a column per column of the history. A count that changed since the
// report read before carries a sign (▲ more, ▼ less) as well as a colour, and
// its tooltip tells the difference; gap and failed columns are hatched and
// say in their tooltips what is missing or why.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The count as a number for sorting; nothing where the item is absent.
    static constexpr int countRole = Qt::UserRole;

    explicit HistoryModel(QObject* parent = nullptr);

    void setTable(HistoryTable table);
    const HistoryTable& table() const { return table_; }

    // The history column shown in a model column; -1 for the names.
    static int historyColumn(int modelColumn) { return modelColumn - 1; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant nameData(int row, int role) const;
    QVariant countData(int row, int column, int role) const;
    // What a gap or a failed column's cells and heading say and look like.
    QVariant missingData(const HistoryColumn& column, int role) const;

    HistoryTable table_;
};

} // namespace varnok
