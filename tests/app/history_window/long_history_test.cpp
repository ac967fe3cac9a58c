// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_chart.hpp"
#include "app/history_window/history_fixture.hpp"
#include "app/history_window/history_table_view.hpp"
#include "support/turn_report_text.hpp"

#include <QChart>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QValueAxis>

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace varnok {
namespace {

// A character with many turns, as a player has after a few years: its money
// and a few items change at every turn.
class LongHistory : public test::HistoryWindowTest {
protected:
    void writeTurns(int turns)
    {
        for (int turn = 1; turn <= turns; ++turn) {
            const std::string arrows = std::to_string(turn % 37) + " nyilak";
            const std::string stones = std::to_string(100 + turn % 11) + " kavics";
            dir.write("ABCD_" + std::to_string(turn) + ".htm",
                      test::turnReportText(std::to_string(1000 + (turn * 37) % 500), {"1 kard", arrows, stones}));
        }
    }

    // The numbers drawn under the plot (the turns), left to right, or left
    // of it (the money's counts), bottom to top: each by where it starts.
    std::map<qreal, QRectF> numbersDrawn(Qt::Alignment side) const
    {
        const QChart& drawn = *history->chart->chart();
        const QRectF plot = drawn.plotArea();
        std::map<qreal, QRectF> numbers;
        for (QGraphicsItem* item : drawn.scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            bool number = false;
            if (text && text->isVisible())
                text->toPlainText().toInt(&number);
            if (!number)
                continue;
            const QRectF place = text->sceneBoundingRect();
            if (side == Qt::AlignBottom && place.top() >= plot.bottom() - 1 && place.center().x() >= plot.left() - 1 &&
                place.center().x() <= plot.right() + 1)
                numbers.emplace(place.left(), place);
            if (side == Qt::AlignLeft && place.right() <= plot.left() + 1 && place.center().y() >= plot.top() - 1 &&
                place.center().y() <= plot.bottom() + 1)
                numbers.emplace(-place.bottom(), place);
        }
        return numbers;
    }

    HistoryChart& chart() const { return *history->chart; }
};

TEST_F(LongHistory, TheTableOpensWithTheLatestTurnInSight)
{
    writeTurns(300);
    HistoryWindow& window = openHistory();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTableView& table = *window.tableView;
    const int latest = view().columnCount() - 1;
    EXPECT_EQ(view().headerData(latest, Qt::Horizontal).toString(), "300");
    EXPECT_EQ(table.currentIndex().column(), latest);
    EXPECT_TRUE(test::waitUntil([&] {
        return table.viewport()->rect().contains(table.visualRect(table.currentIndex()));
    })) << "the 300th turn is out of sight";

    // The names stand beside it, over the table's left edge, and follow the
    // rows up and down.
    const QTableView& names = *static_cast<const HistoryTableView&>(table).names();
    EXPECT_TRUE(names.isVisible());
    EXPECT_EQ(names.geometry().left(), table.viewport()->geometry().left());
    EXPECT_EQ(names.width(), table.columnWidth(0));
    EXPECT_EQ(names.model()->index(1, 0).data().toString(), "kard");
    EXPECT_FALSE(names.isColumnHidden(0));
    EXPECT_TRUE(names.isColumnHidden(1));
    EXPECT_EQ(names.focusPolicy(), Qt::NoFocus);

    // A count the keyboard reaches never hides under the names.
    window.tableView->setFocus();
    QTest::keyClick(window.tableView, Qt::Key_Home);
    QTest::keyClick(window.tableView, Qt::Key_Right);
    EXPECT_EQ(table.currentIndex().column(), 1);
    EXPECT_GE(table.visualRect(table.currentIndex()).left(), table.columnWidth(0));

    // A name clicked chooses its row, and the keys go on in the table.
    QTest::keyClick(window.tableView, Qt::Key_End);
    const int across = table.horizontalScrollBar()->value();
    window.filterEdit->setFocus();
    QTest::mouseClick(names.viewport(), Qt::LeftButton, {}, names.visualRect(names.model()->index(2, 0)).center());
    EXPECT_EQ(table.currentIndex().row(), 2);
    EXPECT_EQ(window.focusWidget(), window.tableView); // the window's focus, whether the window is active or not
    EXPECT_EQ(table.horizontalScrollBar()->value(), across) << "a name clicked scrolled the turns";

    // Its heading sorts the table by the names, the other way the second time.
    QWidget& heading = *names.horizontalHeader()->viewport();
    QTest::mouseClick(&heading, Qt::LeftButton, {}, QPoint(names.width() / 2, heading.height() / 2));
    EXPECT_EQ(table.horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(table.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QTest::mouseClick(&heading, Qt::LeftButton, {}, QPoint(names.width() / 2, heading.height() / 2));
    EXPECT_EQ(table.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(cell(1, 0).toString(), "nyilak"); // the money first, whichever way
}

TEST_F(LongHistory, ThreeHundredTurnsChartAsALineUnderAReadableScale)
{
    writeTurns(300);
    HistoryWindow& window = openHistory();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    history->tableView->setCurrentIndex(view().index(rowNamed("nyilak"), 1));
    ASSERT_TRUE(test::waitUntil([&] { return chart().scaleOf(HistoryChart::chosen) != nullptr; }));
    EXPECT_FALSE(chart().markersShown(HistoryChart::money));
    EXPECT_FALSE(chart().markersShown(HistoryChart::chosen));

    // The turns' numbers stand apart, at a round step, and there are enough
    // of them to read a turn off the scale.
    QTest::qWait(50); // the scale drawn anew
    const auto turns = numbersDrawn(Qt::AlignBottom);
    EXPECT_GE(turns.size(), 3u);
    const QRectF* before = nullptr;
    for (const auto& [left, place] : turns) {
        if (before) {
            EXPECT_GT(place.left(), before->right() + place.width() / 2) << "turn numbers touch at " << left;
        }
        before = &place;
    }
    // The counts' marks too, however short the plot (a scaled screen).
    const auto counts = numbersDrawn(Qt::AlignLeft);
    EXPECT_GE(counts.size(), 2u);
    before = nullptr;
    for (const auto& [bottom, place] : counts) {
        if (before) {
            EXPECT_LT(place.bottom(), before->top()) << "count marks overlap at " << -bottom;
        }
        before = &place;
    }
    const qreal step = chart().turnScale()->tickInterval();
    EXPECT_THAT((std::vector<qreal>{1, 2, 5, 10, 20, 50, 100}), testing::Contains(step));
}

TEST_F(LongHistory, AFewTurnsKeepAMarkerAtEveryPointAndANumberAtEveryTurn)
{
    writeTurns(5);
    HistoryWindow& window = openHistory();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(chart().markersShown(HistoryChart::money));
    EXPECT_EQ(chart().turnScale()->tickInterval(), 1);
}

} // namespace
} // namespace varnok
