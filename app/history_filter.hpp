#pragma once

#include "report/name_filter.hpp"

#include <QSortFilterProxyModel>

#include <memory>

namespace varnok {

class HistoryModel;

// The history's rows as the view shows them: only names holding the filter's
// text (the name filter: neither case nor accents count), sorted by any
// column (names by the name comparison, counts as numbers, an absent count
// below every count), the money row first whichever way.
class HistoryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HistoryFilter(HistoryModel& model, QObject* parent = nullptr);
    ~HistoryFilter() override;

    void setNameFilter(const QString& text);
    // Whether the filter's text leaves any row out (it is not blank).
    bool filtering() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    HistoryModel& model_;
    std::unique_ptr<NameFilter> filter_;
    bool filtering_ = false;
};

} // namespace varnok
