// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_chart.hpp"

#include "app/controls/qt_text.hpp"

#include <QAreaSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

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

// A name as the legend shows it: a long one cut short, so that the note of
// its scale stays in sight (the scale's title and the description hold it).
QString legendName(const QString& name)
{
    constexpr int longest = 60;
    return name.size() <= longest ? name : name.left(longest - 1) + QStringLiteral("…");
}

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

// The first of 1, 2, 5, 10, 20, 50 and so on that is at least least.
qreal roundStep(qreal least)
{
    for (qreal power = 1;; power *= 10)
        for (const qreal factor : {1, 2, 5})
            if (least <= factor * power)
                return factor * power;
}

// The step between a scale's marks: the first round step that cuts span
// into at most five steps.
qreal wholeStep(qreal span) { return roundStep(span / 5); }

// Points drawn closer than this many pixels run into a band: their markers
// are left out and the line alone shows the turns.
constexpr qreal markerRoom = 12;

// Below this height the legend and the scales' titles would leave the plot
// a sliver: they give way (the accessible description still names every
// line and scale, and the scales' numbers keep their colours).
constexpr int roomyHeight = 240;

// Counts are whole: the marks stand at whole, distinct numbers from 0 (a
// count of 0 or 1 reads "0" and "1", never "0, 0, 1, 1" at fractions), with
// a tenth of room above the highest count. Gives the step between the marks.
qreal setCountRange(QValueAxis* scale, std::pair<qreal, qreal> values)
{
    const qreal lowest = std::min<qreal>(0, values.first);
    const qreal highest = std::max<qreal>(1, values.second);
    scale->setRange(lowest, highest + (highest - lowest) / 10);
    scale->setTickType(QValueAxis::TicksDynamic);
    scale->setTickAnchor(0);
    const qreal step = wholeStep(highest - lowest);
    scale->setTickInterval(step);
    return step;
}

// What a line shows, for a screen reader: its name and scale, then its
// count at each turn where it has one.
QString lineText(const QString& name, const QString& scaleName, const QList<QList<QPointF>>& pieces)
{
    QStringList counts;
    for (const QList<QPointF>& piece : pieces)
        for (const QPointF& point : piece)
            counts.append(QStringLiteral("%1. forduló: %2").arg(qRound(point.x())).arg(qRound64(point.y())));
    if (counts.isEmpty())
        counts.append(QStringLiteral("nincs adat"));
    return QStringLiteral("%1, %2: %3.").arg(name, scaleName, counts.join(QStringLiteral(", ")));
}

QString turnsText(const QList<qreal>& turns)
{
    QStringList texts;
    for (const qreal turn : turns)
        texts.append(QStringLiteral("%1.").arg(qRound(turn)));
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" forduló.");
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
    // A row chosen adds the right scale and narrows the plot: every point
    // moves, and repainting only what changed left old points behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setMinimumHeight(80); // a small or scaled screen gives the table the room first
    setAccessibleName(QStringLiteral("Grafikon"));
    roomyMargins_ = chart()->margins();
    connect(chart(), &QChart::plotAreaChanged, this, &HistoryChart::thin);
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
    turns_ = nullptr;
    marks_.clear();
    setAccessibleDescription(QString());
}

void HistoryChart::showRow(int row)
{
    clear();
    if (!table_ || table_->rows.empty() || table_->columns.empty())
        return;
    QChart* shown = chart();
    auto* turns = turns_ = new QValueAxis;
    turns->setTitleText(QStringLiteral("Forduló"));
    turns->setLabelFormat(QStringLiteral("%d"));
    shown->addAxis(turns, Qt::AlignBottom);
    const qreal first = table_->columns.front().turn;
    const qreal last = table_->columns.back().lastTurn;
    turns->setRange(first - 0.5, last + 0.5);
    turns->setTickType(QValueAxis::TicksDynamic);
    turns->setTickAnchor(0);
    turns->setTickInterval(1);

    const QString moneyName = QStringLiteral("Pénz (arany)");
    scales_[money] = countScale(moneyName, lineColours[money]);
    shown->addAxis(scales_[money], Qt::AlignLeft);
    countSteps_[money] =
        setCountRange(scales_[money], drawLine(money, HistoryTable::moneyRow, moneyName, scales_[money]));
    if (row > HistoryTable::moneyRow && row < static_cast<int>(table_->rows.size())) {
        const QString name = toQString(table_->rows[static_cast<std::size_t>(row)].name);
        scales_[chosen] = countScale(name, lineColours[chosen]);
        // One grid, the money scale's: a second one whose lines fall between
        // the first's reads as doubled lines.
        scales_[chosen]->setGridLineVisible(false);
        shown->addAxis(scales_[chosen], Qt::AlignRight);
        countSteps_[chosen] = setCountRange(scales_[chosen], drawLine(chosen, row, name, scales_[chosen]));
    }
    markUnread(turns, scales_[money]);
    for (QLineSeries* piece : pieces_[money])
        piece->attachAxis(turns);
    for (QLineSeries* piece : pieces_[chosen])
        piece->attachAxis(turns);
    describe(moneyName, row);
    fitToHeight();
    thin();
}

void HistoryChart::resizeEvent(QResizeEvent* event)
{
    fitToHeight();
    QChartView::resizeEvent(event);
}

void HistoryChart::fitToHeight()
{
    const bool roomy = height() >= roomyHeight;
    QChart& shown = *chart();
    if (shown.legend()->isVisible() != roomy)
        shown.legend()->setVisible(roomy);
    for (QAbstractAxis* axis : shown.axes())
        if (axis->isTitleVisible() != roomy)
            axis->setTitleVisible(roomy);
    const QMargins margins = roomy ? roomyMargins_ : QMargins(4, 4, 4, 4);
    if (shown.margins() != margins)
        shown.setMargins(margins);
}

// A long history on a narrow plot: a marker at each point only where the
// points stand well apart, and a turn's number only as often as the numbers
// fit side by side with room between them (at round steps: 1, 2, 5, 10, …),
// so that 300 turns read as a line over a readable scale. A turn alone
// between two breaks keeps its marker: without it, it would not show.
void HistoryChart::thin()
{
    const qreal width = chart()->plotArea().width();
    if (!turns_ || width <= 0)
        return;
    const qreal perTurn = width / (turns_->max() - turns_->min());
    const bool markers = perTurn >= markerRoom;
    for (const auto& line : pieces_)
        for (QLineSeries* piece : line)
            if (const bool visible = markers || piece->count() == 1; piece->pointsVisible() != visible)
                piece->setPointsVisible(visible);
    const QFontMetricsF metrics(turns_->labelsFont());
    const qreal widest = std::max(metrics.horizontalAdvance(QString::number(qRound(turns_->min()))),
                                  metrics.horizontalAdvance(QString::number(qRound(turns_->max()))));
    const qreal step = roundStep(2 * widest / perTurn);
    if (turns_->tickInterval() != step)
        turns_->setTickInterval(step);
    // A short plot: the counts' marks at most one to a label's height and a half.
    const qreal height = chart()->plotArea().height();
    for (const Line line : {money, chosen}) {
        QValueAxis* scale = scales_[line];
        if (!scale || height <= 0)
            continue;
        const qreal perCount = height / (scale->max() - scale->min());
        const qreal least = 1.5 * QFontMetricsF(scale->labelsFont()).height() / perCount;
        const qreal countStep = std::max(countSteps_[line], roundStep(least));
        if (scale->tickInterval() != countStep)
            scale->setTickInterval(countStep);
    }
}

bool HistoryChart::markersShown(Line line) const
{
    return std::any_of(pieces_[line].begin(), pieces_[line].end(),
                       [](const QLineSeries* piece) { return piece->pointsVisible() && piece->count() > 1; });
}

QValueAxis* HistoryChart::turnScale() const { return turns_; }

void HistoryChart::describe(const QString& moneyName, int row)
{
    QStringList lines{lineText(moneyName, scaleNames[money], pieces(money))};
    if (scales_[chosen])
        lines.append(
            lineText(toQString(table_->rows[static_cast<std::size_t>(row)].name), scaleNames[chosen], pieces(chosen)));
    for (const UnreadLook& look : unreadLooks)
        if (const QList<qreal> turns = markedTurns(look.kind); !turns.isEmpty())
            lines.append(QStringLiteral("%1: %2").arg(look.legend, turnsText(turns)));
    setAccessibleDescription(lines.join(QLatin1Char(' ')));
}

std::pair<qreal, qreal> HistoryChart::drawLine(Line line, int row, const QString& name, QValueAxis* scale)
{
    std::pair<qreal, qreal> values{0, 0};
    std::vector<QAbstractSeries*> added;
    for (const QList<QPointF>& points : piecesOf(*table_, row, readSomething_)) {
        auto* piece = new QLineSeries;
        piece->setName(QStringLiteral("%1 – %2").arg(legendName(name), scaleNames[line]));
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
