#pragma once

#include "report/report_folder.hpp"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace varnok {

class HistoryChart;
class HistoryFilter;
class HistoryLoader;
class HistoryModel;

// "Történet": every turn report of one character at a glance. The reports
// are read on a thread of their own while a bar shows how far it got and
// "Mégse" stops it; then a table shows an item per row and a report per
// column, and a chart the money and the chosen row over the turns. The rows
// can be filtered by name and sorted by any column; the selection copies as
// tab-separated text and the table saves as CSV.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(ReportFolder folder, std::string code, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    QLineEdit* filterEdit;
    QPushButton* copyButton;
    QPushButton* saveButton;
    QLabel* statusLabel;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QTableView* tableView;
    HistoryChart* chart;

    HistoryModel& model() { return *model_; }
    HistoryLoader& loader() { return *loader_; }

    // The selected cells as lines of tab-separated fields, in the view's order.
    QString selectionAsText() const;
    void copySelection();
    // Asks where to save and writes the table there as CSV.
    void saveCsv();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showProgress(int reportsRead, int reportsTotal);
    void showTable();
    void showStopped(const QString& status);
    void showChosenRow();

    ReportFolder folder_;
    std::string code_; // code page 1250
    HistoryModel* model_;
    HistoryFilter* filter_;
    HistoryLoader* loader_;
};

} // namespace varnok
