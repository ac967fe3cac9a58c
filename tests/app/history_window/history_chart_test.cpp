// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_chart.hpp"
#include "app/history_window/history_difference.hpp"
#include "app/history_window/history_fixture.hpp"
#include "support/turn_report_text.hpp"

#include <QChart>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QValueAxis>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace varnok {
namespace {

using testing::ElementsAre;

// Checks the chart of the history window by what it draws and says: the marks on its two scales,
// the row it follows and its description in words. Each test puts reports in the folder before it
// calls openHistory, which waits for the reading to end and sets the history pointer that the
// helpers here use. chooseRow makes a table row current, brings the chart's tab to the front and
// waits for marks on the right. marksDrawn takes those marks from the text items of the scene, so
// it sees what is drawn and not only how the axis is set.
class HistoryChartTest : public test::HistoryWindowTest {
protected:
    // The texts drawn beside the plot on one side (the scale's marks, not its
    // title), from the bottom up.
    QStringList marksDrawn(Qt::Alignment side) const
    {
        const QChart& drawn = *history->chart->chart();
        const QRectF plot = drawn.plotArea();
        const QValueAxis* scale =
            history->chart->scaleOf(side == Qt::AlignLeft ? HistoryChart::money : HistoryChart::chosen);
        // The right scale exists only while a row is charted; without it the list is empty, which
        // chooseRow's wait relies on.
        if (!scale)
            return {};
        const QString title = scale->titleText();
        // y grows downwards in a scene, so the falling order puts the lowest mark first. A
        // multimap keeps two texts of the same height, so a mark drawn twice would show.
        std::multimap<qreal, QString, std::greater<>> byHeight;
        for (QGraphicsItem* item : drawn.scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            // The title is told from the marks by its text alone.
            if (!text || !text->isVisible() || text->toPlainText().isEmpty() || text->toPlainText() == title)
                continue;
            const QRectF place = text->sceneBoundingRect();

            // A mark lies wholly outside the plot on its side, with one unit allowed for rounding.
            const bool beside =
                side == Qt::AlignLeft ? place.right() <= plot.left() + 1 : place.left() >= plot.right() - 1;
            // Texts whose centre is above or below the plot belong to something other than this
            // scale.
            if (beside && place.center().y() >= plot.top() - 1 && place.center().y() <= plot.bottom() + 1)
                byHeight.emplace(place.center().y(), text->toPlainText());
        }
        QStringList marks;
        for (const auto& [height, text] : byHeight)
            marks.append(text);
        return marks;
    }

    // Shows the chart of the row named and waits until its right scale is drawn.
    void chooseRow(const char* name)
    {
        history->tableView->setCurrentIndex(view().index(rowNamed(QString::fromUtf8(name)), 0));
        history->tabs->setCurrentWidget(history->chart);
        QTRY_VERIFY_WITH_TIMEOUT(!marksDrawn(Qt::AlignRight).isEmpty(), test::waitMilliseconds);
    }
};

TEST_F(HistoryChartTest, ScalesMarkWholeDistinctCounts)
{
    struct Case {
        const char* name;
        QStringList marks;
    };
    // The counts by turn are 1, 0, 1 for kard, 2, 7, 3 for nyilak, 40, 95, 3 for kavics, and 1, 1
    // and then absent for pajzs.
    dir.write("ABCD_1.htm", test::turnReportText("135", {"1 kard", "2 nyilak", "40 kavics", "1 pajzs"}));
    dir.write("ABCD_2.htm", test::turnReportText("160", {"0 kard", "7 nyilak", "95 kavics", "1 pajzs"}));
    dir.write("ABCD_3.htm", test::turnReportText("150", {"1 kard", "3 nyilak", "3 kavics"}));
    HistoryWindow& window = openHistory();
    window.resize(900, 720);
    for (const Case& one : {Case{"kard", {"0", "1"}}, Case{"pajzs", {"0", "1"}}, Case{"nyilak", {"0", "2", "4", "6"}},
                            Case{"kavics", {"0", "20", "40", "60", "80", "100"}}}) {
        chooseRow(one.name);
        // chooseRow returns as soon as there are marks at all, which may still be those of the row
        // before, so the expected ones are waited for.
        QTRY_COMPARE_WITH_TIMEOUT(marksDrawn(Qt::AlignRight), one.marks, test::waitMilliseconds);
        EXPECT_EQ(window.chart->scaleOf(HistoryChart::chosen)->titleText(), QString::fromUtf8(one.name));
    }
    // The left scale keeps to the money whichever row is chosen. Its highest count, 160, lies
    // above the last mark, as 7 nyilak lie above the mark 6.
    EXPECT_THAT(marksDrawn(Qt::AlignLeft), ElementsAre("0", "50", "100", "150"));
}

TEST_F(HistoryChartTest, ARowTheFilterHidesLeavesTheChart)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    window.tableView->setCurrentIndex(view().index(rowNamed("kötél"), 0));
    // The line has to be there first, or its absence after the filter would prove nothing.
    ASSERT_EQ(window.chart->pieces(HistoryChart::chosen).size(), 1);
    window.filterEdit->setText(QStringLiteral("gyógy"));
    EXPECT_THAT(window.chart->pieces(HistoryChart::chosen), testing::IsEmpty());
    EXPECT_EQ(window.chart->scaleOf(HistoryChart::chosen), nullptr);
    EXPECT_EQ(window.chart->pieces(HistoryChart::money).size(), 1);
    // The row is looked up again because the filter has renumbered the rows of the view.
    window.tableView->setCurrentIndex(view().index(rowNamed("gyógyital"), 0));
    EXPECT_EQ(window.chart->scaleOf(HistoryChart::chosen)->titleText(), "gyógyital");
    window.filterEdit->setText(QStringLiteral("kötél"));
    EXPECT_EQ(window.chart->scaleOf(HistoryChart::chosen), nullptr);
}

TEST_F(HistoryChartTest, DescribesTheLinesDrawnInWords)
{
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_2.htm", test::turnReportText("7", {"2 kard"}));
    // "1x" is no number, so turn 4 fails, while turn 3 has no file. The description names both
    // turns after the lines and gives no count for them.
    dir.write("ABCD_4.htm", test::turnReportText("6", {"1x kard"}));
    dir.write("ABCD_5.htm", test::turnReportText("8", {"4 pajzs"}));
    HistoryWindow& window = openHistory();
    EXPECT_EQ(window.chart->accessibleName(), "Grafikon");
    EXPECT_EQ(window.chart->accessibleDescription(),
              "Pénz (arany), bal tengely: 1. forduló: 5, 2. forduló: 7, 5. forduló: 8. "
              "hiányzó jelentés: 3. forduló. hibás jelentés: 4. forduló.");
    window.tableView->setCurrentIndex(view().index(rowNamed("kard"), 0));
    // kard is missing from turn 5's report, which was read, so it counts 0 there; the failed turn
    // 4 is left out instead.
    EXPECT_EQ(window.chart->accessibleDescription(),
              "Pénz (arany), bal tengely: 1. forduló: 5, 2. forduló: 7, 5. forduló: 8. "
              "kard, jobb tengely: 1. forduló: 1, 2. forduló: 2, 5. forduló: 0. "
              "hiányzó jelentés: 3. forduló. hibás jelentés: 4. forduló.");
}

TEST_F(HistoryChartTest, EveryPartOfTheWindowHasAnAccessibleName)
{
    copyExamples();
    HistoryWindow& window = openHistory();
    EXPECT_EQ(window.tableView->accessibleName(), "Tárgyak fordulónként");
    EXPECT_EQ(window.filterEdit->accessibleName(), "Szűrés");
    EXPECT_EQ(window.tabs->accessibleName(), "Grafikon és Két forduló");
    EXPECT_EQ(window.chart->accessibleName(), "Grafikon");
    EXPECT_EQ(window.difference->listing->accessibleName(), "Két forduló listája");
}

} // namespace
} // namespace varnok
