// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_folder.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// A turn of a character and the file a comparison of that turn would open.
struct TurnReport {
    std::int32_t turn;
    std::string name; // code page 1250, as a comparison names it
    std::filesystem::path path;
};

// The character's turns in order, each with its report file: the reports
// whose code compares equal to code, each found by findTurnReport (.htm,
// else .html). A turn whose report is no regular file counts as missing and
// is left out, as is a name whose turn part is not a whole number.
std::vector<TurnReport> characterReports(const ReportFolder& folder, std::string_view code);

// The reports of each of codes, as characterReports gives them, from one
// listing of the folder: element i holds the reports of codes[i].
std::vector<std::vector<TurnReport>> reportsOfCodes(const ReportFolder& folder, const std::vector<std::string>& codes);

} // namespace varnok
