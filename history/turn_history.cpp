// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/turn_history.hpp"

#include "history/end_inventory_reader.hpp"
#include "history/history_rows.hpp"
#include "report/error.hpp"
#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <algorithm>
#include <filesystem>

namespace varnok {
namespace {

// A turn of the character and the file a comparison of it would open.
struct TurnReport {
    std::int32_t turn;
    std::string name;
    std::filesystem::path path;
};

// The character's turns in order, each with its report file (findTurnReport);
// a turn whose report is no regular file counts as missing and is left out,
// as is a name whose turn part is not a whole number.
std::vector<TurnReport> characterReports(const ReportFolder& folder, std::string_view code)
{
    std::vector<std::int32_t> turns;
    for (const std::string& name : folder.turnReportNames())
        if (compareNames(piece(name, 1, 4), code) == 0)
            if (const auto turn = readWholeNumber(turnPart(name)))
                turns.push_back(*turn);
    std::sort(turns.begin(), turns.end());
    turns.erase(std::unique(turns.begin(), turns.end()), turns.end());

    std::vector<TurnReport> reports;
    for (const std::int32_t turn : turns)
        if (auto report = findTurnReport(folder, code, turn))
            reports.push_back(TurnReport{turn, std::move(report->name), std::move(report->path)});
    return reports;
}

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
        if (stop_.stop_requested())
            throw Stopped{};
        position_ = position;
    }
    bool stopped() const { return stop_.stop_requested(); }

private:
    std::stop_token stop_;
    int position_ = 0;
};

HistoryColumn gapBetween(std::int32_t before, std::int32_t after)
{
    return HistoryColumn{ColumnKind::gap, before + 1, after - 1, {}, {}, 0, {}};
}

} // namespace

std::optional<HistoryTable> buildHistory(const ReportFolder& folder, std::string_view code,
                                         const HistoryProgress& progress, std::stop_token stop)
{
    const std::vector<TurnReport> reports = characterReports(folder, code);
    StopWatch watch(std::move(stop));
    EndInventoryReader reader;
    HistoryRowsBuilder rows;
    HistoryTable table;
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const TurnReport& report = reports[index];
        if (index > 0 && std::int64_t{report.turn} - reports[index - 1].turn > 1)
            table.columns.push_back(gapBetween(reports[index - 1].turn, report.turn));

        HistoryColumn column{ColumnKind::report, report.turn, report.turn, report.name, {}, 0, report.path};
        try {
            const std::vector<InventoryItem> items = reader.read(report.path, report.name, watch);
            rows.startColumn(static_cast<int>(table.columns.size()));
            for (const InventoryItem& item : items)
                rows.addItem(item.name, item.count);
        } catch (const Stopped&) {
            return std::nullopt;
        } catch (const Error& error) {
            column.kind = ColumnKind::failed;
            column.error = error.message();
            column.errorLine = error.line();
        } catch (const std::exception& error) {
            // Beyond the program's own messages: a report too large to hold.
            column.kind = ColumnKind::failed;
            column.error = error.what();
        }
        table.columns.push_back(std::move(column));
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
        std::error_code error;
        const auto size = std::filesystem::file_size(report.path, error);
        const auto written = std::filesystem::last_write_time(report.path, error);
        state +=
            report.name + " " + std::to_string(size) + " " + std::to_string(written.time_since_epoch().count()) + "\n";
    }
    return state;
}

} // namespace varnok
