// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"
#include "report/report_folder.hpp"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTabWidget;

namespace varnok {

class HistoryChart;
class HistoryDifference;
class HistoryFilter;
class HistoryLoader;
class HistoryModel;
class SettledReports;

// "Történet": every turn report of one character at a glance. The reports
// are read on a thread of their own while a bar shows how far it got and
// "Mégse" stops it; then a table shows an item per row and a report per
// column, a chart the money and the chosen row over the turns, and a listing
// what changed between the ends of two turns. The window follows the folder:
// a report added, written or removed is read again. The rows can be filtered
// by name and sorted by any column; the selection copies as tab-separated
// text with its names and headings, and the table (of a filtered one, the
// rows shown, unless the user asks for all) saves as CSV in two forms. The
// table opens at the latest turn with the names beside it and takes half of
// the window's height; the names take at most half of its width, so that a
// long one never hides the turns. Its title names the character and the
// folder (or says that none was chosen); its parts carry names for screen
// readers. Esc and Ctrl+W close it. Tab leaves the table; its context menu,
// the window's, offers the buttons and the closing.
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
    QTabWidget* tabs;
    HistoryChart* chart;
    HistoryDifference* difference;

    const ReportFolder& folder() const { return folder_; }
    const std::string& code() const { return code_; } // code page 1250
    HistoryModel& model() { return *model_; }
    HistoryLoader& loader() { return *loader_; }

    // Shows this history in place of the one shown, keeping the filter, the
    // sort and the chosen row where it is still there.
    void showHistory(HistoryTable table);

    // The selected cells as lines of tab-separated fields, in the view's
    // order: a heading line ("Tárgy" and the headings of the selected
    // columns), then a line per row with a selected cell: its name and its
    // selected counts, an empty field for a cell left out.
    QString selectionAsText() const;
    void copySelection();
    // Asks where to save and in which form, and writes the table there as
    // CSV: of a filtered table, the rows shown unless the dialog's check box
    // is cleared.
    void saveCsv();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void addWindowMenu();
    void readReports();
    void readReportsIfChanged();
    void showProgress(int reportsRead, int reportsTotal);
    void showLoadedTable();
    void showStopped(const QString& status);
    void showCounts();
    void showChosenRow();
    void fitNameColumn();
    void shareSplit();
    void compareSelectedTurns();

    ReportFolder folder_;
    std::string code_; // code page 1250
    HistoryModel* model_;
    HistoryFilter* filter_;
    HistoryLoader* loader_;
    SettledReports* watch_;
    QSplitter* split_ = nullptr;
    bool splitMoved_ = false; // by the user: the split is then theirs
    QString reportsStatus_;   // the count line's part about the reports
    int namesWidth_ = 0;      // the width the names column's contents ask for
    std::string readState_;   // the reports as the latest reading found them (reportsState)
};

} // namespace varnok
