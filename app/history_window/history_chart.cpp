// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_chart.hpp"

#include "app/controls/qt_text.hpp"

#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace varnok {
namespace {

// How each line and each kind of unread turn looks, and what the legend calls it.
const QColor lineColours[] = {QColor(0xb0, 0x80, 0x00), QColor(0x1f, 0x5f, 0xb4)};
const QString scaleNames[] = {QStringLiteral("bal tengely"), QStringLiteral("jobb tengely")};

struct UnreadLook {
    ColumnKind kind;
    QString legend;
    QColor colour;
    Qt::BrushStyle hatch;
    QScatterSeries::MarkerShape mark;
};
const UnreadLook unreadLooks[] = {
    {ColumnKind::gap, QStringLiteral("hiányzó jelentés"), QColor(0xa0, 0xa0, 0xa0), Qt::BDiagPattern,
     QScatterSeries::MarkerShapeRectangle},
    {ColumnKind::failed, QStringLiteral("hibás jelentés"), QColor(0xe0, 0x80, 0x30), Qt::DiagCrossPattern,
     QScatterSeries::MarkerShapeCircle},
};

// A line's pieces: the points of the columns whose count is known, a new
// piece after each column whose count is not.
QList<QList<QPointF>> piecesOf(const HistoryTable& table, int row, const std::vector<bool>& readSomething)
{
    QList<QList<QPointF>> pieces(1);
    for (int column = 0; column < static_cast<int>(table.columns.size()); ++column) {
        const HistoryColumn& shown = table.columns[static_cast<std::size_t>(column)];
        std::optional<std::int32_t> count;
        if (shown.kind == ColumnKind::report && readSomething[static_cast<std::size_t>(column)]) {
            count = table.count(row, column);
            if (!count && row != HistoryTable::moneyRow)
                count = 0; // not carried
        }
        if (count)
            pieces.back().append(QPointF(shown.turn, *count));
        else if (!pieces.back().isEmpty())
            pieces.append(QList<QPointF>());
    }
    if (pieces.back().isEmpty())
        pieces.removeLast();
    return pieces;
}

QValueAxis* countScale(const QString& title, const QColor& colour)
{
    auto* scale = new QValueAxis;
    scale->setTitleText(title);
    scale->setLabelFormat(QStringLiteral("%d"));
    scale->setLabelsColor(colour);
    scale->setTitleBrush(colour);
    return scale;
}

void setCountRange(QValueAxis* scale, std::pair<qreal, qreal> values)
{
    const qreal lowest = std::min<qreal>(0, values.first);
    const qreal highest = std::max<qreal>(1, values.second);
    scale->setRange(lowest, highest + (highest - lowest) / 10);
    scale->applyNiceNumbers();
}

// Marks a legend entry left out (a marker's own visibility follows only once
// the legend is laid out).
constexpr const char* leftOut = "leftOutOfLegend";

void leaveOutOfLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series)) {
        marker->setVisible(false);
        marker->setProperty(leftOut, true);
    }
}

// Shows only the first of series in the legend, as one entry for them all.
void oneLegendEntry(QChart& chart, const std::vector<QAbstractSeries*>& series)
{
    for (std::size_t index = 1; index < series.size(); ++index)
        leaveOutOfLegend(chart, series[index]);
}

} // namespace

HistoryChart::HistoryChart(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setMinimumHeight(260);
}

void HistoryChart::setTable(const HistoryTable& table)
{
    table_ = &table;
    readSomething_.assign(table.columns.size(), false);
    for (const HistoryRow& row : table.rows)
        for (const HistoryCell& cell : row.cells)
            readSomething_[static_cast<std::size_t>(cell.column)] = true;
    showRow(-1);
}

void HistoryChart::clear()
{
    QChart* shown = chart();
    shown->removeAllSeries();
    for (QAbstractAxis* axis : shown->axes()) {
        shown->removeAxis(axis);
        delete axis;
    }
    for (auto& line : pieces_)
        line.clear();
    scales_ = {};
    marks_.clear();
}

void HistoryChart::showRow(int row)
{
    clear();
    if (!table_ || table_->rows.empty() || table_->columns.empty())
        return;
    QChart* shown = chart();
    auto* turns = new QValueAxis;
    turns->setTitleText(QStringLiteral("Forduló"));
    turns->setLabelFormat(QStringLiteral("%d"));
    shown->addAxis(turns, Qt::AlignBottom);
    const qreal first = table_->columns.front().turn;
    const qreal last = table_->columns.back().lastTurn;
    turns->setRange(first - 0.5, last + 0.5);
    turns->setTickType(QValueAxis::TicksDynamic);
    turns->setTickAnchor(0);
    turns->setTickInterval(std::max<qreal>(1, std::ceil((last - first + 1) / 12)));

    const QString moneyName = QStringLiteral("Pénz (arany)");
    scales_[money] = countScale(moneyName, lineColours[money]);
    shown->addAxis(scales_[money], Qt::AlignLeft);
    setCountRange(scales_[money], drawLine(money, HistoryTable::moneyRow, moneyName, scales_[money]));
    if (row > HistoryTable::moneyRow && row < static_cast<int>(table_->rows.size())) {
        const QString name = toQString(table_->rows[static_cast<std::size_t>(row)].name);
        scales_[chosen] = countScale(name, lineColours[chosen]);
        shown->addAxis(scales_[chosen], Qt::AlignRight);
        setCountRange(scales_[chosen], drawLine(chosen, row, name, scales_[chosen]));
    }
    markUnread(turns, scales_[money]);
    for (QLineSeries* piece : pieces_[money])
        piece->attachAxis(turns);
    for (QLineSeries* piece : pieces_[chosen])
        piece->attachAxis(turns);
}

std::pair<qreal, qreal> HistoryChart::drawLine(Line line, int row, const QString& name, QValueAxis* scale)
{
    std::pair<qreal, qreal> values{0, 0};
    std::vector<QAbstractSeries*> added;
    for (const QList<QPointF>& points : piecesOf(*table_, row, readSomething_)) {
        auto* piece = new QLineSeries;
        piece->setName(QStringLiteral("%1 – %2").arg(name, scaleNames[line]));
        piece->setPen(QPen(lineColours[line], 2));
        piece->setPointsVisible(true);
        piece->setMarkerSize(6); // a turn alone between two breaks still shows
        piece->append(points);
        for (const QPointF& point : points) {
            values.first = std::min(values.first, point.y());
            values.second = std::max(values.second, point.y());
        }
        chart()->addSeries(piece);
        piece->attachAxis(scale);
        pieces_[line].push_back(piece);
        added.push_back(piece);
    }
    oneLegendEntry(*chart(), added);
    return values;
}

void HistoryChart::markUnread(QValueAxis* turns, QValueAxis* scale)
{
    for (const UnreadLook& look : unreadLooks) {
        std::vector<QAbstractSeries*> added;
        auto* axisMarks = new QScatterSeries;
        axisMarks->setMarkerShape(look.mark);
        axisMarks->setMarkerSize(12);
        axisMarks->setColor(look.colour);
        axisMarks->setBorderColor(look.colour.darker());
        QList<qreal> turnsMarked;
        for (const HistoryColumn& column : table_->columns) {
            if (column.kind != look.kind)
                continue;
            // A band over the turns, hatched as the table's cells.
            auto* top = new QLineSeries;
            auto* bottom = new QLineSeries;
            top->append(QList<QPointF>{{column.turn - 0.5, scale->max()}, {column.lastTurn + 0.5, scale->max()}});
            bottom->append(QList<QPointF>{{column.turn - 0.5, scale->min()}, {column.lastTurn + 0.5, scale->min()}});
            auto* band = new QAreaSeries(top, bottom);
            top->setParent(band);
            bottom->setParent(band);
            band->setName(look.legend);
            band->setBrush(QBrush(look.colour, look.hatch));
            band->setPen(Qt::NoPen);
            chart()->addSeries(band);
            band->attachAxis(turns);
            band->attachAxis(scale);
            added.push_back(band);
            for (std::int32_t turn = column.turn; turn <= column.lastTurn; ++turn) {
                axisMarks->append(turn, scale->min());
                turnsMarked.append(turn);
            }
        }
        if (turnsMarked.isEmpty()) {
            delete axisMarks;
            continue;
        }
        oneLegendEntry(*chart(), added);
        chart()->addSeries(axisMarks);
        axisMarks->attachAxis(turns);
        axisMarks->attachAxis(scale);
        leaveOutOfLegend(*chart(), axisMarks);
        marks_.emplace_back(look.kind, turnsMarked);
    }
}

QList<QList<QPointF>> HistoryChart::pieces(Line line) const
{
    QList<QList<QPointF>> found;
    for (const QLineSeries* piece : pieces_[line])
        found.append(piece->points());
    return found;
}

QValueAxis* HistoryChart::scaleOf(Line line) const { return scales_[line]; }

QList<qreal> HistoryChart::markedTurns(ColumnKind kind) const
{
    for (const auto& [marked, turns] : marks_)
        if (marked == kind)
            return turns;
    return {};
}

QStringList HistoryChart::legendEntries() const
{
    QStringList entries;
    for (QLegendMarker* marker : chart()->legend()->markers())
        if (!marker->property(leftOut).toBool())
            entries.append(marker->label());
    return entries;
}

} // namespace varnok
