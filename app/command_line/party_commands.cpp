// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/party_commands.hpp"

#include "app/command_line/run_messages.hpp"
#include "app/command_line/standard_streams.hpp"
#include "party/party_comparison.hpp"
#include "party/party_csv.hpp"
#include "party/party_inventory.hpp"
#include "party/party_members.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"

#include <optional>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr int done = 0;
constexpr int failed = 1;

// The folder's characters, its stray names said on err first (passed over,
// as the window passes them over); nothing, with the error on err, when
// reading them fails.
std::optional<std::vector<PartyMember>> membersOf(const ReportFolder& folder, std::ostream& err,
                                                  const TerminalText& terminal)
{
    tellStrayNames(err, terminal, folder);
    try {
        return partyMembers(folder);
    } catch (const Error& error) {
        printRunError(err, terminal, error);
        return std::nullopt;
    }
}

// The folder's characters, at least one; nothing, with why on err, otherwise.
std::optional<std::vector<PartyMember>> partyOf(const ReportFolder& folder, const CommandArguments& arguments,
                                                std::ostream& err, const TerminalText& terminal)
{
    if (refuseFolderWithoutReports(folder, arguments, err, terminal))
        return std::nullopt;
    return membersOf(folder, err, terminal);
}

// One character's comparison, as varnok compare prints it: a listing shown
// before an error first (a result file that could not be saved).
bool printComparison(const PartyComparison& comparison, std::ostream& out, std::ostream& err,
                     const TerminalText& terminal)
{
    for (const std::string& line : comparison.listing)
        out << terminal.fromProgram(line) << "\n";
    out.flush();
    if (comparison.error)
        printRunError(err, terminal, *comparison.error);
    else if (comparison.refusal)
        printError(err, terminal, *comparison.refusal);
    err.flush();
    return comparison.succeeded();
}

} // namespace

int listCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err, const TerminalText& terminal)
{
    const auto members = membersOf(ReportFolder(pathOfArgument(arguments.folder)), err, terminal);
    if (!members)
        return failed;
    out << membersCsv(*members);
    return done;
}

int compareAllCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err,
                      const TerminalText& terminal)
{
    const ReportFolder folder(pathOfArgument(arguments.folder));
    const auto members = partyOf(folder, arguments, err, terminal);
    if (!members)
        return failed;
    bool allSucceeded = true;
    SilentProgress progress;
    for (const PartyMember& member : *members) {
        out << terminal.fromProgram(comparisonHeading(member.code, member.highestTurn)) << "\n";
        const PartyComparison comparison = compareLatestTurns(folder, member, progress);
        allSucceeded = printComparison(comparison, out, err, terminal) && allSucceeded;
    }
    return allSucceeded ? done : failed;
}

int partyCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err, const TerminalText& terminal)
{
    const auto members = partyOf(ReportFolder(pathOfArgument(arguments.folder)), arguments, err, terminal);
    if (!members)
        return failed;
    const bool spreadsheet = arguments.options.contains("--spreadsheet");
    out << inventoryCsv(partyInventory(*members), spreadsheet ? CsvFormat::hungarianSpreadsheet : CsvFormat::plain);
    return done;
}

} // namespace varnok
