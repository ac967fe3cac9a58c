// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/character_reports.hpp"

#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <algorithm>
#include <unordered_map>

namespace varnok {

std::vector<TurnReport> characterReports(const ReportFolder& folder, std::string_view code)
{
    return reportsOfCodes(folder, {std::string(code)}).front();
}

std::vector<std::vector<TurnReport>> reportsOfCodes(const ReportFolder& folder, const std::vector<std::string>& codes)
{
    // Codes compare equal exactly when their keys are equal: one key per
    // listed name finds its code without comparing it with every code.
    std::unordered_map<std::string, std::size_t> codeOfKey;
    for (std::size_t index = codes.size(); index-- > 0;)
        codeOfKey[nameSortKey(codes[index])] = index; // the first of equal codes wins
    std::vector<std::vector<std::int32_t>> turns(codes.size());
    for (const std::string& name : folder.turnReportNames())
        if (const auto code = codeOfKey.find(nameSortKey(piece(name, 1, 4))); code != codeOfKey.end())
            if (const auto turn = readWholeNumber(turnPart(name)))
                turns[code->second].push_back(*turn);

    std::vector<std::vector<TurnReport>> reports(codes.size());
    for (std::size_t index = 0; index < codes.size(); ++index) {
        std::vector<std::int32_t>& codeTurns = turns[index];
        std::sort(codeTurns.begin(), codeTurns.end());
        codeTurns.erase(std::unique(codeTurns.begin(), codeTurns.end()), codeTurns.end());
        for (const std::int32_t turn : codeTurns)
            if (auto report = findTurnReport(folder, codes[index], turn))
                reports[index].push_back(TurnReport{turn, std::move(report->name), std::move(report->path)});
    }
    return reports;
}

} // namespace varnok
