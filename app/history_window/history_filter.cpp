// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_filter.hpp"

#include "app/controls/qt_text.hpp"
#include "app/history_window/history_model.hpp"
#include "history/name_search_key.hpp"
#include "report/text_ops.hpp"

namespace varnok {

HistoryFilter::HistoryFilter(HistoryModel& model, QObject* parent) : QSortFilterProxyModel(parent), model_(model)
{
    setSourceModel(&model);
}

void HistoryFilter::setNameFilter(const QString& text)
{
    const std::string pattern = fromQString(text);
    const std::string_view typed = trimmed(pattern);
    filtering_ = !typed.empty();
    textKey_ = nameSearchKey(typed);
    holdingGeneration_ = -1;
    // The mapping is dropped and made afresh in one layout change: row by row
    // removals would cost the view a pass each over a long table.
    invalidate();
}

void HistoryFilter::sort(int column, Qt::SortOrder order) { model_.sortBy(column, order); }

std::vector<int> HistoryFilter::tableRowsShown() const
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back(model_.tableRow(mapToSource(index(row, 0)).row()));
    return rows;
}

const std::vector<char>& HistoryFilter::rowsHolding() const
{
    if (holdingGeneration_ == model_.tableGeneration())
        return holding_;
    const auto& rows = model_.table().rows;
    holding_.resize(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        holding_[row] = holdsSearchKey(rows[row].searchKey, textKey_);
    holdingGeneration_ = model_.tableGeneration();
    return holding_;
}

bool HistoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    return rowsHolding()[static_cast<std::size_t>(model_.tableRow(sourceRow))] != 0;
}

} // namespace varnok
