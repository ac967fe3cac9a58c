// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_table_view.hpp"

#include <QHeaderView>
#include <QScrollBar>

namespace varnok {

// Keeps column 0 in sight by laying a second view, names_, over the table's left edge. setModel
// gives both one model and one selection; the constructor's connections pass scrolling up and down
// both ways, and row heights, the first column's width and the sort indicator from the table to
// names_. placeNames lays names_ out again whenever the table's geometry changes, and scrollTo
// moves a cell out from under it. Sorting is left to the table, even when the heading of names_ is
// clicked.
HistoryTableView::HistoryTableView(QWidget* parent) : QTableView(parent), names_(new QTableView(this))
{
    // By pixels, so that a count beside the names scrolls exactly out from under them.
    setHorizontalScrollMode(ScrollPerPixel);
    names_->setObjectName(QStringLiteral("historyNames"));
    names_->setAccessibleName(QStringLiteral("Tárgyak nevei"));
    names_->setFocusPolicy(Qt::NoFocus);
    names_->verticalHeader()->hide();
    names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names_->setFrameShape(QFrame::NoFrame);
    names_->setEditTriggers(NoEditTriggers);
    names_->setWordWrap(false);
    names_->setTextElideMode(Qt::ElideRight);
    names_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    names_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    names_->horizontalHeader()->setSortIndicatorShown(true);
    names_->horizontalHeader()->setSectionsClickable(true);

    // The two scroll bars set each other without going round for ever, because a bar signals only
    // when its value really changes.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, names_->verticalScrollBar(), &QScrollBar::setValue);
    connect(names_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (section == 0) {
            names_->setColumnWidth(0, width);
            placeNames();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { names_->setRowHeight(row, height); });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, names_->horizontalHeader(),
            [this](int section, Qt::SortOrder order) {
                // A sort by another column clears the indicator over the names with -1, since that
                // column's heading is hidden in names_.
                names_->horizontalHeader()->setSortIndicator(section == 0 ? 0 : -1, order);
            });
    connect(names_->horizontalHeader(), &QHeaderView::sectionClicked, this, &HistoryTableView::sortByTheNames);
    // A name clicked chooses its row in the table, and the keys go on from there.
    connect(names_, &QAbstractItemView::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
}

void HistoryTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    names_->setModel(model);
    // Must follow both setModel calls: each gives its view a new selection model, and the table's
    // then replaces the one in names_.
    names_->setSelectionModel(selectionModel());
    // These signals can bring columns that names_ does not hide yet, so the hiding is done again
    // after each.
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryTableView::showOnlyTheNames);
    connect(model, &QAbstractItemModel::columnsInserted, this, &HistoryTableView::showOnlyTheNames);
    connect(model, &QAbstractItemModel::layoutChanged, this, &HistoryTableView::showOnlyTheNames);
    showOnlyTheNames();
}

void HistoryTableView::showOnlyTheNames()
{
    for (int column = 1; column < model()->columnCount(); ++column)
        names_->setColumnHidden(column, true);
    names_->setColumnWidth(0, columnWidth(0));
    placeNames();
}

// The first click sorts ascending and a click on names already ascending turns them round. The
// state is read from the table's header, which sortByColumn sets.
void HistoryTableView::sortByTheNames()
{
    const QHeaderView& header = *horizontalHeader();
    const bool again = header.sortIndicatorSection() == 0 && header.sortIndicatorOrder() == Qt::AscendingOrder;
    sortByColumn(0, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void HistoryTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The base call may scroll sideways to reach column 0, so the position is kept to be put back.
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.column() == 0) {
        horizontalScrollBar()->setValue(across); // the names are always in sight: only the rows scroll
        return;
    }
    // How far the cell lies under the names after the base call: names 150 wide and a cell
    // starting at 110 give 40, and scrolling back by 40 pixels puts its left edge beside them.
    // This counts on scrolling by pixels.
    const int covered = columnWidth(0) - visualRect(index).left();
    if (covered > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

// A window manager may resize the window after the table opened at its
// latest turn (fitting a framed window to a scaled screen): the current cell
// is kept in sight.
void HistoryTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeNames();
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void HistoryTableView::updateGeometries()
{
    // The base call settles the headers and the viewport first, and placeNames measures them.
    QTableView::updateGeometries();
    placeNames();
}

void HistoryTableView::placeNames()
{
    names_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // Starts inside the frame and ends with the viewport, so the table's horizontal scroll bar
    // stays uncovered; a header of 24 and a viewport of 300 give a height of 324.
    names_->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                        horizontalHeader()->height() + viewport()->height());
    // Comes last, as a new height can change the range of the hidden bar and so its value.
    names_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

} // namespace varnok
