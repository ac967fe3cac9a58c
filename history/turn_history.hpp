// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/character_reports.hpp"
#include "history/history_table.hpp"
#include "report/report_folder.hpp"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// Told after each report read: how many are read and how many there are.
using HistoryProgress = std::function<void(int reportsRead, int reportsTotal)>;

// The history of one character: the end-of-turn inventory of each of its
// turn reports in the folder, in turn order, read by the same extraction as
// a comparison. A character's reports are those whose code compares equal to
// code; a turn's report is the file a comparison of that turn would open. A
// report that cannot be read becomes a failed column with its message; turns
// without a report between two reports become a gap column. Nothing when stop
// is requested before the end (it is looked at while each report is read).
// Runs on any thread: it shares nothing with other threads but the folder.
std::optional<HistoryTable> buildHistory(const ReportFolder& folder, std::string_view code,
                                         const HistoryProgress& progress = {}, std::stop_token stop = {});

// The same for the character's reports as characterReports gives them.
std::optional<HistoryTable> buildHistoryOf(const std::vector<TurnReport>& reports, const HistoryProgress& progress = {},
                                           std::stop_token stop = {});

// The state of the character's reports in the folder, as buildHistory would
// find them: a text that changes when a report is added, removed, renamed or
// written (each report's name, size and time of last writing), and stays the
// same when anything else in the folder changes.
std::string reportsState(const ReportFolder& folder, std::string_view code);

} // namespace varnok
