// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/party_window/party_inventory_model.hpp"

#include "app/controls/qt_text.hpp"
#include "report/name_comparison.hpp"

#include <algorithm>

namespace varnok {

PartyInventoryModel::PartyInventoryModel(QObject* parent) : HistoryModel(parent) {}

// The headings and totals are worked out while the inventory is still whole; only then are its
// codes and table moved out. fillHeldSince comes last, as it reads both the new codes_ and the new
// table.
void PartyInventoryModel::setInventory(PartyInventory inventory)
{
    headings_.clear();
    for (int column = 0; column < static_cast<int>(inventory.codes.size()); ++column)
        headings_.push_back(toQString(partyColumnHeading(inventory, column)));
    totals_.clear();
    for (int row = 0; row < static_cast<int>(inventory.table.rows.size()); ++row)
        totals_.push_back(inventory.total(row));
    codes_ = std::move(inventory.codes);
    // The new table sorts by the totals of its own rows.
    setTable(std::move(inventory.table));
    fillHeldSince();
}

void PartyInventoryModel::setPartyHistory(const PartyHistory& party)
{
    // Kept as a copy, so that a later setInventory can fill the tooltips from it again.
    party_ = party;
    fillHeldSince();
    // Only the tooltips of the characters' columns change, not the name in column 0 or the total
    // in the last. Without rows there is no valid range to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 1), index(rowCount() - 1, totalColumn() - 1), {Qt::ToolTipRole});
}

void PartyInventoryModel::fillHeldSince()
{
    const auto& rows = table().rows;
    // Every cell starts empty, so without a history, or where one does not match, no text of the
    // previous table remains.
    heldSince_.assign(rows.size(), std::vector<QString>(codes_.size()));
    if (!party_)
        return;
    for (std::size_t column = 0; column < codes_.size(); ++column) {
        // The history of the same character (by the name comparison).
        const auto found = std::find_if(party_->codes.begin(), party_->codes.end(), [&](const std::string& code) {
            return compareNames(code, codes_[column]) == 0;
        });
        if (found == party_->codes.end())
            continue;
        const int character = static_cast<int>(found - party_->codes.begin());
        // histories runs parallel to codes: the place of the code found is also that of its
        // history.
        const HistoryTable& history = party_->histories[static_cast<std::size_t>(character)];
        // Only where the history's latest report is the one whose counts are shown.
        if (history.columns.empty() || history.columns.back().turn != table().columns[column].turn)
            continue;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto count = table().count(static_cast<int>(row), static_cast<int>(column));
            const auto since = heldSince(history, rows[row].name);
            // A text needs both: a count in the table shown and an answer from the history.
            // Otherwise the cell stays empty and has no tooltip.
            if (count && since)
                heldSince_[row][column] =
                    toQString(whereaboutText(*party_, Whereabout{character, true, *since, *count}));
        }
    }
}

int PartyInventoryModel::columnCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no columns. The total comes last, hence one more
    // than its index.
    return parent.isValid() ? 0 : totalColumn() + 1;
}

QVariant PartyInventoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The view's row depends on the sorting; totals_ and heldSince_ are indexed by the table's
    // row, so it is translated once here.
    const int row = tableRow(index.row());
    if (index.column() == 0)
        return nameData(row, role);
    if (index.column() == totalColumn())
        return totalData(row, role);
    const int column = historyColumn(index.column());
    const HistoryColumn& shown = table().columns[static_cast<std::size_t>(column)];
    // A failed report has no counts to show: the cell is blank, and the other roles are left to
    // missingData.
    if (shown.kind == ColumnKind::failed)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(QString()) : missingData(shown, role);
    return countData(row, column, role);
}

QVariant PartyInventoryModel::countData(int row, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const auto count = table().count(row, column);
        // A cell without a count is blank rather than 0.
        return count ? QString::number(*count) : QString();
    }
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        const auto r = static_cast<std::size_t>(row);
        const auto c = static_cast<std::size_t>(column);
        // heldSince_ is refilled only after setTable, so its size need not fit the table at every
        // moment; a cell outside it has no tooltip.
        if (r >= heldSince_.size() || c >= heldSince_[r].size() || heldSince_[r][c].isEmpty())
            return {};
        return heldSince_[r][c];
    }
    default:
        return {};
    }
}

QVariant PartyInventoryModel::totalData(int row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::number(totals_[static_cast<std::size_t>(row)]);
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PartyInventoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The row headers, the name column and sections out of range are left to the base class.
    if (orientation != Qt::Horizontal || section <= 0 || section > totalColumn())
        return HistoryModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // Answered before the lookup below, since the total has no entry in the table's columns or in
    // headings_. Its tooltip is the same word.
    if (section == totalColumn())
        return QStringLiteral("Összesen");
    const int column = historyColumn(section);
    const HistoryColumn& shown = table().columns[static_cast<std::size_t>(column)];
    // The tooltip names the report the column comes from; a gap has none.
    if (role == Qt::ToolTipRole)
        return shown.kind == ColumnKind::gap ? QVariant() : QVariant(toQString(shown.reportName));
    return headings_[static_cast<std::size_t>(column)];
}

std::vector<int> PartyInventoryModel::orderOf(int column, Qt::SortOrder order) const
{
    // The base class knows nothing of the totals, so only their column is sorted here.
    if (column != totalColumn())
        return HistoryModel::orderOf(column, order);
    // The money row first whichever way, as the other columns sort.
    std::vector<int> rows = HistoryModel::orderOf(-1, order);
    // Stable, so rows with equal totals keep the order the base class gave them. With the money
    // row at 5 and rows a, b, c at 7, 7, 9, descending gives money, c, a, b and ascending money,
    // a, b, c.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        if ((a == HistoryTable::moneyRow) != (b == HistoryTable::moneyRow))
            return a == HistoryTable::moneyRow;
        const auto ta = totals_[static_cast<std::size_t>(a)];
        const auto tb = totals_[static_cast<std::size_t>(b)];
        // Strict both ways, as the sort requires: with >= two equal totals would each claim to
        // come first.
        return order == Qt::DescendingOrder ? ta > tb : ta < tb;
    });
    return rows;
}

} // namespace varnok
