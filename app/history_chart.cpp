/*
 * Draws the money and, if one is chosen, a second row of a history table as lines over the turns.
 * Each call of showRows throws away the old series and axes and builds new ones, so nothing
 * carries over from the table shown before. Both lines share one turn axis and one count axis,
 * whose ranges are taken from the points drawn.
 */
#include "app/history_chart.hpp"

#include "app/qt_text.hpp"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace varnok {
namespace {

QLineSeries* lineOf(const HistoryTable& table, int row, const QString& name)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPointsVisible(true);
    // Gap and failed columns add no point, so the line runs straight across them to the next
    // report.
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column)
        if (table.columns[static_cast<std::size_t>(column)].kind == ColumnKind::report)
            line->append(table.columns[static_cast<std::size_t>(column)].turn, table.count(row, column).value_or(0));
    return line;
}

} // namespace

HistoryChart::HistoryChart(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setMinimumHeight(260);
}

void HistoryChart::showRows(const HistoryTable& table, int row)
{
    QChart* shown = chart();
    shown->removeAllSeries();
    // removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, who
    // has to delete it.
    for (QAbstractAxis* axis : shown->axes()) {
        shown->removeAxis(axis);
        delete axis;
    }
    if (table.rows.empty())
        return;

    std::vector<QLineSeries*> added{lineOf(table, HistoryTable::moneyRow, QStringLiteral("Pénz (arany)"))};
    if (row > HistoryTable::moneyRow && row < static_cast<int>(table.rows.size()))
        added.push_back(lineOf(table, row, toQString(table.rows[static_cast<std::size_t>(row)].name)));

    auto* turns = new QValueAxis;
    turns->setTitleText(QStringLiteral("Forduló"));
    turns->setLabelFormat(QStringLiteral("%d"));
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    shown->addAxis(turns, Qt::AlignBottom);
    shown->addAxis(counts, Qt::AlignLeft);
    qreal lowest = 0;
    // Starting from 0 and 1 keeps the range from being empty when every count is 0.
    qreal highest = 1;
    for (QLineSeries* line : added) {
        shown->addSeries(line);
        line->attachAxis(turns);
        line->attachAxis(counts);
        for (const QPointF& point : line->points()) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    }
    // A tenth of room is left at the top: counts from 0 to 200 give 0 to 220, which
    // applyNiceNumbers may then widen to round marks.
    counts->setRange(lowest, highest + (highest - lowest) / 10);
    counts->applyNiceNumbers();
    const QList<QPointF> points = added.front()->points();
    if (!points.isEmpty()) {
        // The first and last points serve as the lowest and highest turn, which relies on the
        // columns being in turn order. Half a turn on either side keeps a single report from
        // giving an empty range.
        turns->setRange(points.front().x() - 0.5, points.back().x() + 0.5);
        turns->setTickType(QValueAxis::TicksDynamic);
        turns->setTickAnchor(0);
        // Whole steps, about twelve marks at most: turns 1 to 30 give 30 / 12 = 2.5, so a mark
        // every 3 turns, at multiples of 3 because of the anchor at 0.
        turns->setTickInterval(std::max<qreal>(1, std::ceil((points.back().x() - points.front().x() + 1) / 12)));
    }
}

QList<QLineSeries*> HistoryChart::lines() const
{
    QList<QLineSeries*> found;
    for (QAbstractSeries* series : chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series))
            found.append(line);
    return found;
}

} // namespace varnok
