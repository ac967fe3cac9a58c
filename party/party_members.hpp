// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/character_reports.hpp"
#include "report/report_folder.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The characters of a folder, as the window offers them.
namespace varnok {

// A run of turns without a report, first to last.
struct TurnSpan {
    std::int32_t first;
    std::int32_t last;
};

// One character of the folder.
struct PartyMember {
    std::string code;                        // code page 1250, as the window offers it
    std::int32_t highestTurn = 0;            // the turn the window offers for it (lastTurns)
    std::vector<TurnReport> reports;         // its reports, as the history reads them
    std::vector<TurnSpan> missingTurns = {}; // turns without a report from the first report to highestTurn

    // How many reports the character has.
    int reportCount() const { return static_cast<int>(reports.size()); }
    // The report of the highest turn that has one; nothing when none has.
    const TurnReport* latestReport() const { return reports.empty() ? nullptr : &reports.back(); }
};

// Every character of the folder in the order the window offers them, with
// the highest turn it offers (scanTurnReports), its reports and the turns
// missing between them. Throws what scanTurnReports throws (a report name
// whose turn is not a whole number).
std::vector<PartyMember> partyMembers(const ReportFolder& folder);

// The member of code (by the name comparison); nothing when none is.
const PartyMember* findMember(const std::vector<PartyMember>& members, std::string_view code);

// The missing turns in code page 1250: "4, 8–9"; empty when none is missing.
std::string missingTurnsText(const std::vector<TurnSpan>& missing);

} // namespace varnok
