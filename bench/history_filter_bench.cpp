// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke in the history window's filter over 200,000 rows: from the
// filter's new text to the table painted again, on Qt's offscreen platform.
#include "app/history_window/history_loader.hpp"
#include "app/history_window/history_window.hpp"
#include "history/name_search_key.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

namespace varnok::bench {
namespace {

using namespace varnok::literals;

constexpr int rowCount = 200000;
constexpr int turnCount = 12;

// Item names as reports spell them: a word, often an accented one, a number
// and now and then a remark in brackets, all different.
HistoryTable largeHistory()
{
    static const std::string words[] = {
        std::string("kard"_cp),  std::string("nyílvessző"_cp), std::string("gyógyital"_cp), std::string("pajzs"_cp),
        std::string("kötél"_cp), std::string("fáklya"_cp),     std::string("bőrvért"_cp),   std::string("kulacs"_cp),
        std::string("sisak"_cp), std::string("íj"_cp)};
    static const std::string remarks[] = {"", std::string(" (kopott)"_cp), std::string(" (új)"_cp),
                                          std::string(" [üres]"_cp)};
    std::mt19937 random(2024);
    HistoryTable table;
    for (int turn = 1; turn <= turnCount; ++turn)
        table.columns.push_back({ColumnKind::report, turn, turn, "HIST_" + std::to_string(turn) + ".htm", {}});
    table.rows.push_back({"arany (50)", {}, nameSortKey("arany (50)"), nameSearchKey("arany (50)")});
    for (int column = 0; column < turnCount; ++column)
        table.rows.back().cells.push_back({column, 1000 + column});
    for (int row = 1; row < rowCount; ++row) {
        HistoryRow item;
        item.name = words[random() % 10] + " " + std::to_string(row) + remarks[random() % 4];
        for (int column = 0; column < turnCount; ++column)
            if (random() % 3 != 0)
                item.cells.push_back({column, static_cast<std::int32_t>(random() % 500)});
        item.sortKey = nameSortKey(item.name);
        item.searchKey = nameSearchKey(item.name);
        table.rows.push_back(std::move(item));
    }
    return table;
}

// The window, shown, over the large history; made once per process, with
// the application it needs (on the offscreen platform unless one is set).
// Both stay until the process ends: nothing is torn down after the runs.
HistoryWindow& window()
{
    static HistoryWindow* const shown = [] {
        static int argc = 1;
        static char name[] = "varnok_history_filter_bench";
        static char* argv[] = {name, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        new QApplication(argc, argv);
        static QTemporaryDir empty;
        auto* made = new HistoryWindow(ReportFolder(empty.path().toStdString()), "HIST");
        while (made->loader().running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        made->showHistory(largeHistory());
        made->show();
        QApplication::processEvents();
        return made;
    }();
    return *shown;
}

// Types the last letter of after (or, for the empty text, clears the filter)
// with the filter standing at before, and waits for the window to be painted;
// the table sorted by a column of counts, or in its own order.
void keystroke(benchmark::State& state, const char* before, const char* after, bool sorted)
{
    HistoryWindow& shown = window();
    shown.tableView->sortByColumn(sorted ? turnCount : -1, Qt::DescendingOrder);
    int rowsShown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.filterEdit->setText(QString::fromUtf8(before));
        QApplication::processEvents();
        state.ResumeTiming();
        shown.filterEdit->setText(QString::fromUtf8(after));
        shown.tableView->viewport()->repaint();
        QApplication::processEvents();
        rowsShown = shown.tableView->model()->rowCount();
    }
    state.counters["rows_shown"] = rowsShown;
}

BENCHMARK_CAPTURE(keystroke, firstLetter, "", "k", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, fourthLetter, "kar", "kard", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, accentedLetter, "gyo", "gyóg", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, clearing, "kard", "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, firstLetterSorted, "", "k", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystroke, clearingSorted, "kard", "", true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varnok::bench
