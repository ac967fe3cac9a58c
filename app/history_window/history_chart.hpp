// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"

#include <QChartView>

#include <array>
#include <vector>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace varnok {

// The money over the turns on the left scale and, beside it, the row the
// user has chosen on a scale of its own on the right; the legend names each
// line with its scale. A line runs only through turns whose count is known:
// it breaks at a missing turn, at a report that could not be read, and at a
// report from which nothing was read (not even the money); a report without
// the money breaks the money's line. A chosen item absent from a report that
// was read counts 0. Missing and failed turns stand as hatched bands, as in
// the table, with a mark on the turn axis. The counts' scales mark whole
// numbers only. The accessible description says in words what is drawn: each
// line with its count at each turn, and the turns marked. A long history
// on a narrow plot draws its lines without a marker at each point, and
// numbers the turns only as often as the numbers fit; a short one (a small
// or scaled screen) leaves out its legend and the scales' titles.
class HistoryChart : public QChartView {
    Q_OBJECT
public:
    enum Line { money = 0, chosen = 1 };

    explicit HistoryChart(QWidget* parent = nullptr);

    // The history to chart; the caller keeps it, unchanged, until the next
    // call. Shows its money alone.
    void setTable(const HistoryTable& table);
    // Shows the money and row (only the money when row is the money row or -1).
    void showRow(int row);

    // What is drawn, for tests: a line's pieces, each a list of points in
    // turn order; the scale a line is drawn on; the turns marked as missing
    // or failed.
    QList<QList<QPointF>> pieces(Line line) const;
    QValueAxis* scaleOf(Line line) const;
    QValueAxis* turnScale() const;
    // Whether a line's pieces of more than one point show a marker at each.
    bool markersShown(Line line) const;
    QList<qreal> markedTurns(ColumnKind kind) const;
    // The legend's visible entries, top to bottom, left to right.
    QStringList legendEntries() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clear();
    // Draws the pieces of a line on the scale, and gives the range of their values.
    std::pair<qreal, qreal> drawLine(Line line, int row, const QString& name, QValueAxis* scale);
    void markUnread(QValueAxis* turns, QValueAxis* scale);
    void describe(const QString& moneyName, int row);
    void thin();
    void fitToHeight();

    const HistoryTable* table_ = nullptr;
    std::vector<bool> readSomething_; // per column: a report from which something was read
    std::array<std::vector<QLineSeries*>, 2> pieces_;
    std::array<QValueAxis*, 2> scales_{};
    std::array<qreal, 2> countSteps_{}; // each scale's step for its counts, before a short plot thins it
    QValueAxis* turns_ = nullptr;
    QMargins roomyMargins_; // the chart's own
    std::vector<std::pair<ColumnKind, QList<qreal>>> marks_;
};

} // namespace varnok
