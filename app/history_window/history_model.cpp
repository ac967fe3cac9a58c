// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_model.hpp"

#include "app/controls/qt_text.hpp"
#include "history/history_order.hpp"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <numeric>

namespace varnok {
namespace {

// Presents a HistoryTable to Qt's views by translating numbers: order_ turns a model row into a
// table row, and a model column less one is the history column. data() translates first and then
// asks nameData, countData or missingData, so those work with the table's own rows and columns.
// setTable and sortBy both fill order_ from orderOf, one within a model reset, the other as a
// layout change that carries persistent indexes along. Sorting leaves the table itself as it is,
// so its row numbers hold until another table is set.
const QString more = QStringLiteral("▲");
const QString less = QStringLiteral("▼");

// QString::number writes a minus but no plus, so only a number above zero has its sign added: 5
// gives "+5", -5 gives "-5" and 0 stays "0".
QString signedNumber(std::int64_t number)
{
    return number > 0 ? QStringLiteral("+%1").arg(number) : QString::number(number);
}

QString changeTip(const CountChange& change, std::int32_t sinceTurn)
{
    QString tip =
        QStringLiteral("Változás a %1. fordulóhoz képest: %2").arg(sinceTurn).arg(signedNumber(change.difference));
    if (change.appeared)
        return QStringLiteral("Új tárgy. ") + tip;
    if (change.vanished)
        return QStringLiteral("Eltűnt. ") + tip;
    return tip;
}

QString missingTip(const HistoryColumn& column)
{
    // One arg call fills both places in a single pass, so a percent sign and digit within the
    // report's name or the error is not taken for a place to fill.
    if (column.kind == ColumnKind::failed)
        return QStringLiteral("%1: %2").arg(toQString(column.reportName), toQString(column.error));
    // A column may stand for a run of turns: 7 to 7 names turn 7 alone, 7 to 9 gives "7–9".
    if (column.turn == column.lastTurn)
        return QStringLiteral("Hiányzik a %1. forduló jelentése.").arg(column.turn);
    return QStringLiteral("Hiányzik a %1–%2. forduló jelentése.").arg(column.turn).arg(column.lastTurn);
}

} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistoryModel::setTable(HistoryTable table)
{
    beginResetModel();
    table_ = std::move(table);
    ++generation_;
    // Must come after the new table and before endResetModel: the views then ask for rowCount()
    // rows, and tableRow() looks each one up in order_ without a range check.
    order_ = orderOf(sortColumn_, sortOrder_);
    endResetModel();
}

// Gives table row numbers by model row. An override must give each row of the table exactly once,
// since sortBy turns the result round and writes by those numbers.
std::vector<int> HistoryModel::orderOf(int column, Qt::SortOrder order) const
{
    if (column < 0) {
        std::vector<int> own(table_.rows.size());
        std::iota(own.begin(), own.end(), 0);
        return own;
    }
    return rowOrder(table_, historyColumn(column), order == Qt::DescendingOrder);
}

// The column and order are remembered so that setTable can sort the next table alike.
void HistoryModel::sortBy(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> sorted = orderOf(column, order);
    // The inverse of sorted, from table row to new model row: sorted {2, 0, 1} gives newRowOf {1,
    // 2, 0}, so table row 0 moves to model row 1.
    std::vector<int> newRowOf(sorted.size());
    for (std::size_t row = 0; row < sorted.size(); ++row)
        newRowOf[static_cast<std::size_t>(sorted[row])] = static_cast<int>(row);
    // The old model rows can be translated only while order_ still holds the old order, so the new
    // indexes are made before it is replaced.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(index.isValid()
                         ? this->index(newRowOf[static_cast<std::size_t>(tableRow(index.row()))], index.column())
                         : QModelIndex());
    order_ = std::move(sorted);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Searches order_ from the front, so the time grows with the rows; a table row that is not there
// gives -1.
int HistoryModel::modelRow(int tableRow) const
{
    const auto found = std::find(order_.begin(), order_.end(), tableRow);
    return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    // One more than the history's columns, for the names; an empty history still has that one
    // column.
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size()) + 1;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = tableRow(index.row());
    if (index.column() == 0)
        return nameData(row, role);
    const int column = historyColumn(index.column());
    const HistoryColumn& shown = table_.columns[static_cast<std::size_t>(column)];
    // The texts are empty here because missingData answers only for the looks and the tooltip.
    if (shown.kind != ColumnKind::report)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(QString()) : missingData(shown, role);
    return countData(row, column, role);
}

QVariant HistoryModel::nameData(int row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return toQString(table_.rows[static_cast<std::size_t>(row)].name);
    case Qt::FontRole:
        // Compares the table's row, not the model's, so the money stays bold wherever sorting puts
        // it.
        if (row == HistoryTable::moneyRow) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant HistoryModel::countData(int row, int column, int role) const
{
    const auto count = table_.count(row, column);
    switch (role) {
    case Qt::DisplayRole: {
        QString text = count ? QString::number(*count) : QString();
        // A change can stand on a cell without a count, which then shows the sign alone: a rise to
        // 5 reads "▲ 5", a vanished item just "▼".
        if (const auto change = table_.change(row, column))
            text = (change->difference > 0 ? more : less) + (text.isEmpty() ? QString() : QStringLiteral(" ") + text);
        return text;
    }
    // The bare number without the sign, unlike the displayed text.
    case Qt::EditRole:
        return count ? QString::number(*count) : QString();
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (const auto change = table_.change(row, column))
            return QBrush(change->difference > 0 ? QColor(0xc8, 0xf0, 0xc8) : QColor(0xf8, 0xcc, 0xcc));
        return {};
    case Qt::ToolTipRole:
        // sinceColumn is a history column, so it indexes the table's columns directly, with no
        // step over the names.
        if (const auto change = table_.change(row, column))
            return changeTip(*change, table_.columns[static_cast<std::size_t>(change->sinceColumn)].turn);
        return {};
    default:
        return {};
    }
}

QVariant HistoryModel::missingData(const HistoryColumn& column, int role) const
{
    switch (role) {
    case Qt::BackgroundRole:
        return column.kind == ColumnKind::gap ? QBrush(QColor(0xa0, 0xa0, 0xa0), Qt::BDiagPattern)
                                              : QBrush(QColor(0xe0, 0x80, 0x30), Qt::DiagCrossPattern);
    case Qt::ToolTipRole:
        return missingTip(column);
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (section == 0)
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Tárgy")) : QVariant();
    const HistoryColumn& column = table_.columns.at(static_cast<std::size_t>(historyColumn(section)));
    switch (role) {
    case Qt::DisplayRole:
        return toQString(columnHeading(column));
    case Qt::ToolTipRole:
        return column.kind == ColumnKind::report ? toQString(column.reportName) : missingTip(column);
    default:
        return {};
    }
}

} // namespace varnok
