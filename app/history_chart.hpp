#pragma once

#include "history/history_table.hpp"

#include <QChartView>

class QLineSeries;

namespace varnok {

// The money over the turns and, beside it, the row the user has chosen: a
// line per row through the reports read, a point per report, so a gap shows
// as a stretch without points. An absent item counts 0.
class HistoryChart : public QChartView {
    Q_OBJECT
public:
    explicit HistoryChart(QWidget* parent = nullptr);

    // Shows the money row and row (nothing more when row is the money row or -1).
    void showRows(const HistoryTable& table, int row);

    // The lines shown, money first.
    QList<QLineSeries*> lines() const;
};

} // namespace varnok
