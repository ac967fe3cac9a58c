// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/turn_history.hpp"

#include "history/character_reports.hpp"
#include "history/end_inventory_reader.hpp"
#include "history/history_rows.hpp"
#include "history/report_column.hpp"

#include <filesystem>

namespace varnok {
namespace {

// Ends the reading of a report when a stop is requested.
struct Stopped {};

// The extraction's progress, kept only to look for a stop request as often
// as the extraction moves on.
class StopWatch : public ProgressIndicator {
public:
    explicit StopWatch(std::stop_token stop) : stop_(std::move(stop)) {}
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        // Throwing ends the extraction in the middle of a report, since setPosition has no result
        // to report a stop with. A default stop token never asks for one.
        if (stop_.stop_requested())
            throw Stopped{};
        position_ = position;
    }
    bool stopped() const { return stop_.stop_requested(); }

private:
    std::stop_token stop_;
    int position_ = 0;
};

// Both arguments are turns that have reports: 6 and 10 give the gap 7 to 9. They must be at least
// 2 apart, or the gap would end before it starts.
HistoryColumn gapBetween(std::int32_t before, std::int32_t after)
{
    return HistoryColumn{ColumnKind::gap, before + 1, after - 1, {}, {}, 0, {}};
}

} // namespace

std::optional<HistoryTable> buildHistory(const ReportFolder& folder, std::string_view code,
                                         const HistoryProgress& progress, std::stop_token stop)
{
    return buildHistoryOf(characterReports(folder, code), progress, std::move(stop));
}

std::optional<HistoryTable> buildHistoryOf(const std::vector<TurnReport>& reports, const HistoryProgress& progress,
                                           std::stop_token stop)
{
    StopWatch watch(std::move(stop));
    EndInventoryReader reader;
    HistoryRowsBuilder rows;
    HistoryTable table;
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const TurnReport& report = reports[index];
        // Relies on the reports being in ascending turn order. The subtraction is made in 64 bits
        // so that it cannot overflow.
        if (index > 0 && std::int64_t{report.turn} - reports[index - 1].turn > 1)
            table.columns.push_back(gapBetween(reports[index - 1].turn, report.turn));

        try {
            // The size is taken after a gap was added and before this column is, so it equals the
            // index the column gets: for turns 6 and 10, the gap is column 1 and the second report
            // column 2.
            table.columns.push_back(
                readReportColumn(reader, report, static_cast<int>(table.columns.size()), rows, watch));
        } catch (const Stopped&) {
            return std::nullopt;
        }
        // Catches a stop requested after the report's last setPosition, before progress is told of
        // it.
        if (watch.stopped())
            return std::nullopt;
        if (progress)
            progress(static_cast<int>(index) + 1, static_cast<int>(reports.size()));
    }
    table.rows = rows.takeRows();
    return table;
}

std::string reportsState(const ReportFolder& folder, std::string_view code)
{
    std::string state;
    for (const TurnReport& report : characterReports(folder, code)) {
        // With an error code these calls do not throw. For a file that cannot be queried they give
        // fixed failure values, which go into the text like any others.
        std::error_code error;
        const auto size = std::filesystem::file_size(report.path, error);
        const auto written = std::filesystem::last_write_time(report.path, error);
        state +=
            report.name + " " + std::to_string(size) + " " + std::to_string(written.time_since_epoch().count()) + "\n";
    }
    return state;
}

} // namespace varnok
