// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/party_members.hpp"

#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "report/text_list.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

namespace varnok {
namespace {

using namespace varnok::literals;

// The turns from the first report to highest that have no report.
std::vector<TurnSpan> missingBetween(const std::vector<TurnReport>& reports, std::int32_t highest)
{
    std::vector<TurnSpan> missing;
    // The count starts at the first report, so without one no turn is missing, whatever highest
    // is.
    if (reports.empty())
        return missing;
    // 64 bits wide, because the turn after the highest 32-bit one is still computed below.
    std::int64_t expected = reports.front().turn;
    const auto missUntil = [&](std::int64_t next) {
        // Reports on turns 3, 5 and 6 with highest 9 give the spans 4 to 4 and 7 to 9. This relies
        // on the reports rising by turn; a turn met twice adds nothing, as next is then below
        // expected.
        if (next > expected)
            missing.push_back(TurnSpan{static_cast<std::int32_t>(expected), static_cast<std::int32_t>(next - 1)});
    };
    for (const TurnReport& report : reports) {
        missUntil(report.turn);
        expected = std::int64_t{report.turn} + 1;
    }
    // Treats the turn after highest as the next report, which closes a run of missing turns that
    // reaches up to highest itself.
    missUntil(std::int64_t{highest} + 1);
    return missing;
}

} // namespace

std::vector<PartyMember> partyMembers(const ReportFolder& folder)
{
    TStringList lastTurns;
    // Has to come first: the codes and their highest turns are both read from the list it fills.
    scanTurnReports(folder, lastTurns);
    std::vector<std::string> codes = codesOffered(lastTurns);
    // reports[i] belongs to codes[i]; the loop below pairs them by index.
    std::vector<std::vector<TurnReport>> reports = reportsOfCodes(folder, codes);
    std::vector<PartyMember> members;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        PartyMember member;
        member.highestTurn = highestTurn(lastTurns, codes[index]);
        member.reports = std::move(reports[index]);
        // Reads member.reports, so it has to follow the move into it. The code is moved last,
        // because highestTurn still needs it.
        member.missingTurns = missingBetween(member.reports, member.highestTurn);
        member.code = std::move(codes[index]);
        members.push_back(std::move(member));
    }
    return members;
}

const PartyMember* findMember(const std::vector<PartyMember>& members, std::string_view code)
{
    for (const PartyMember& member : members)
        if (compareNames(member.code, code) == 0)
            return &member;
    return nullptr;
}

std::string missingTurnsText(const std::vector<TurnSpan>& missing)
{
    std::string text;
    for (const TurnSpan& span : missing) {
        if (!text.empty())
            text += ", ";
        text += writeWholeNumber(span.first);
        // A span of one turn is written as a single number, not as a range.
        if (span.last != span.first) {
            text += "–"_cp;
            text += writeWholeNumber(span.last);
        }
    }
    return text;
}

} // namespace varnok
