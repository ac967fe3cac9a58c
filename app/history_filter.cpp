/*
 * Filters and sorts the rows of a HistoryModel for a view. Both decisions read the model's table
 * directly, by source row. A new filter text replaces the NameFilter and then makes the proxy test
 * every row again.
 */
#include "app/history_filter.hpp"

#include "app/history_model.hpp"
#include "app/qt_text.hpp"

namespace varnok {

HistoryFilter::HistoryFilter(HistoryModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model), filter_(std::make_unique<NameFilter>(""))
{
    // filter_ has to exist by now, since filterAcceptsRow uses it without a null check.
    setSourceModel(&model);
}

HistoryFilter::~HistoryFilter() = default;

void HistoryFilter::setNameFilter(const QString& text)
{
    filter_ = std::make_unique<NameFilter>(fromQString(text));
    filtering_ = !text.trimmed().isEmpty();
    invalidateFilter();
}

bool HistoryFilter::filtering() const { return filtering_; }

bool HistoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    return filter_->matches(model_.table().rows.at(static_cast<std::size_t>(sourceRow)).name);
}

bool HistoryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // For a descending sort the proxy calls lessThan with its arguments swapped. The money row
    // therefore has to count as the greatest then, and as the least when ascending, to come first
    // both ways.
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    if (left.row() == HistoryTable::moneyRow)
        return ascending;
    if (right.row() == HistoryTable::moneyRow)
        return !ascending;
    if (left.column() == 0) {
        const auto& rows = model_.table().rows;
        return rows[static_cast<std::size_t>(left.row())].sortKey < rows[static_cast<std::size_t>(right.row())].sortKey;
    }
    const QVariant a = left.data(HistoryModel::countRole);
    const QVariant b = right.data(HistoryModel::countRole);
    // An absent count is less than a present one; two absent ones are equal, as a strict ordering
    // requires.
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    return a.toLongLong() < b.toLongLong();
}

} // namespace varnok
