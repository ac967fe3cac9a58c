// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

namespace varnok {

// The history's table, whose names (column 0) stay in sight while its
// counts scroll sideways, so that the latest of many turns can be read
// beside its names: a view of the names alone stands over the table's left
// edge, on the same model and selection, scrolled up and down with it and
// sorting it by the names. It takes no focus, so that the keyboard stays
// with the table, and the table never scrolls a count under it.
class HistoryTableView : public QTableView {
    Q_OBJECT
public:
    explicit HistoryTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The view of the names over the table's left edge.
    QTableView* names() const { return names_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void placeNames();
    void showOnlyTheNames();
    void sortByTheNames();

    QTableView* names_;
};

} // namespace varnok
