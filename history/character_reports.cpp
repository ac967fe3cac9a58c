// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/character_reports.hpp"

#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <algorithm>

namespace varnok {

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
    for (const std::int32_t turn : turns) {
        std::string name = reportName(code, turn);
        if (auto path = folder.findRegularFile(name))
            reports.push_back(TurnReport{turn, std::move(name), std::move(*path)});
    }
    return reports;
}

} // namespace varnok
