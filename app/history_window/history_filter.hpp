// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSortFilterProxyModel>

#include <string>
#include <vector>

namespace varnok {

class HistoryModel;

// The history's rows as the view shows them: only names holding the filter's
// text (by the name filter's rules: neither case nor accents count). Sorting
// by a column is passed on to the model, which keeps its rows in that order
// (names by the name comparison, counts as numbers, an absent count below
// every count, the money row first whichever way), so that a new filter text
// only filters. Names and counts of a shown row always come from one row of
// the history: the view reads both through this one mapping, which a new
// filter text replaces whole, in one step.
class HistoryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HistoryFilter(HistoryModel& model, QObject* parent = nullptr);

    void setNameFilter(const QString& text);
    // Whether the filter's text leaves any row out (it is not blank).
    bool filtering() const { return filtering_; }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The table's rows the view shows, top to bottom.
    std::vector<int> tableRowsShown() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Whether each row of the table holds the text, looked at in the table's
    // own order (where its names lie one after another in memory) once per
    // text and table.
    const std::vector<char>& rowsHolding() const;

    HistoryModel& model_;
    std::u16string textKey_; // the filter's text as nameSearchKey keys it
    bool filtering_ = false;
    mutable std::vector<char> holding_;
    mutable int holdingGeneration_ = -1; // the table holding_ was worked out for; -1 for none
};

} // namespace varnok
