// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_chart.hpp"
#include "app/history_window/history_fixture.hpp"
#include "support/turn_report_text.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace varnok {
namespace {

// A name of 286 characters beside short ones.
class LongNames : public test::HistoryWindowTest {
protected:
    // The words with their spaces make 18 characters, and 18 + 268 = 286. In UTF-8 the string is
    // longer, so lengths are compared on the QString.
    const std::string longName = "hosszú nevű tárgy " + std::string(268, 'x');

    void SetUp() override
    {
        HistoryWindowTest::SetUp();
        using namespace varnok::literals;
        // A report line is the count, a space and the name. The name is converted because this
        // source holds UTF-8 and the reports do not.
        const std::string carried = "1 " + std::string(toCodePage(longName));
        dir.write("ABCD_1.htm", test::turnReportText("5", {carried, "2 kard"}));
        dir.write("ABCD_2.htm", test::turnReportText("6", {carried, "3 kard"}));
        // Turn 3 has no long name, so a history of this report alone has only short ones.
        dir.write("ABCD_3.htm", test::turnReportText("7", {"4 kard"}));
    }

    static std::string toCodePage(const std::string& utf8) { return fromQString(QString::fromStdString(utf8)); }

    // Every column of the view within its width, none of them scrolled to.
    bool everyColumnInSight() const
    {
        const QHeaderView& header = *history->tableView->horizontalHeader();
        const int last = view().columnCount() - 1;
        // The position counts from the visible left edge, so the right edge of the last column
        // tells whether the table would need scrolling.
        return header.sectionViewportPosition(last) + header.sectionSize(last) <=
               history->tableView->viewport()->width();
    }
};

TEST_F(LongNames, TheNamesTakeAtMostHalfOfTheTable)
{
    HistoryWindow& window = openHistory();
    const QString whole = QString::fromStdString(longName);
    ASSERT_EQ(whole.size(), 286);
    // The widths shrink and then grow, so the column has to widen again as well.
    for (const int width : {900, 600, 420, 1200}) {
        window.resize(width, 600);
        QTRY_COMPARE_WITH_TIMEOUT(window.tableView->width() > width / 2, true, test::waitMilliseconds);
        // Pending layout events are handled before the columns are measured.
        QApplication::processEvents();
        const int half = window.tableView->viewport()->width() / 2;
        EXPECT_LE(window.tableView->columnWidth(0), half) << width;
        // With the line above this leaves two widths: for a viewport of 800, 399 or 400.
        EXPECT_GT(window.tableView->columnWidth(0), half - 2) << width; // room for the names it has
        EXPECT_TRUE(everyColumnInSight()) << width;
        EXPECT_EQ(window.tableView->horizontalScrollBar()->maximum(), 0) << width;
    }
}

TEST_F(LongNames, TheWholeNameIsInTheTooltipAndInCopies)
{
    HistoryWindow& window = openHistory();
    const QString whole = QString::fromStdString(longName);
    const int row = rowNamed(whole);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, 0, Qt::ToolTipRole), whole);
    EXPECT_EQ(cell(rowNamed("kard"), 0, Qt::ToolTipRole), "kard");
    // Only the count of turn 2 is selected, yet the copy brings the heading and the whole name.
    window.tableView->selectionModel()->select(view().index(row, 2), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(window.selectionAsText(), "Tárgy\t2\n" + whole + "\t1\n");

    // The chart's legend keeps the note of the scale; its description the whole name.
    window.tableView->setCurrentIndex(view().index(row, 0));
    // Entry 0 is the money. The name is cut to 59 characters and an ellipsis, 60 in all, so that
    // the note after it still shows.
    EXPECT_EQ(window.chart->legendEntries().value(1), whole.left(59) + "… – jobb tengely");
    EXPECT_TRUE(window.chart->accessibleDescription().contains(whole + ", jobb tengely: 1. forduló: 1,"));
}

TEST_F(LongNames, ShortNamesKeepTheWidthTheyAskFor)
{
    // Both reports with the long name go before the window opens, so it never reads them.
    std::filesystem::remove(dir / "ABCD_1.htm");
    std::filesystem::remove(dir / "ABCD_2.htm");
    HistoryWindow& window = openHistory();
    window.resize(900, 600);
    QApplication::processEvents();
    const int shownWidth = window.tableView->columnWidth(0);
    EXPECT_LT(shownWidth, window.tableView->viewport()->width() / 2);
    window.tableView->resizeColumnToContents(0);
    // Fitting the column to its contents changes nothing, so the limit of half the table did not
    // act on it.
    EXPECT_EQ(shownWidth, window.tableView->columnWidth(0));
}

} // namespace
} // namespace varnok
