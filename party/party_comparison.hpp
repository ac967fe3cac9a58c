// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "party/party_members.hpp"
#include "report/error.hpp"
#include "report/progress_indicator.hpp"
#include "report/report_folder.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A character's latest comparison, one character at a time.
namespace varnok {

// What one comparison run of a character gave.
struct PartyComparison {
    std::string code;                   // code page 1250, as given
    std::int32_t turn = 0;              // N: the run compared N-1 with N
    std::vector<std::string> listing;   // the lines the run showed, code page 1250; empty when it showed none
    std::optional<std::string> refusal; // the message a refusing run gave ("Két egymást követő ...")
    std::optional<Error> error;         // the error a failing run threw, with its file, line and detail

    // Neither refused nor failed.
    bool succeeded() const { return !refusal && !error; }
};

// The comparison of the character's turn with the turn before it, exactly as
// "Mehet" runs it with that code and turn chosen (runComparison): the same
// result file, message and refusal. An error is kept, not thrown (one that
// is not the program's own is kept as an Error of its text); a listing shown
// before an error (a result file that could not be saved) is kept too. Runs
// on any thread: it shares nothing with other threads but the folder.
PartyComparison compareTurn(const ReportFolder& folder, std::string_view code, std::int32_t turn,
                            ProgressIndicator& progress);

// The member's latest comparison: its highest turn with the turn before.
PartyComparison compareLatestTurns(const ReportFolder& folder, const PartyMember& member, ProgressIndicator& progress);

// The heading of a comparison in code page 1250: "TARK 12–13".
std::string comparisonHeading(std::string_view code, std::int32_t turn);

} // namespace varnok
