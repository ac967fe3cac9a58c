// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/turn_reports.hpp"

#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"
#include "report/whole_number.hpp"

#include <algorithm>

namespace varnok {

using namespace varnok::literals;

// Builds and takes apart file names with fixed columns: the code in characters 1 to 4, "_" as the
// fifth, the turn from the sixth on. scanTurnReports reads a folder's names into a tally list of
// code=highest turn, and highestTurn and codesOffered read that list. unknownCharacterLine runs
// its own scan into a list of its own, so it needs no earlier call.
std::string reportName(std::string_view code, std::int32_t turn)
{
    return std::string(code) + "_" + writeWholeNumber(turn) + ".htm";
}

std::optional<TurnReportFile> findTurnReport(const ReportFolder& folder, std::string_view code, std::int32_t turn)
{
    std::string name = reportName(code, turn);
    if (auto path = folder.findRegularFile(name))
        return TurnReportFile{std::move(name), std::move(*path)};
    // Makes ".htm" into ".html". The name is still whole here, as it is moved out only when the
    // first search succeeds.
    name += "l";
    if (auto path = folder.findRegularFile(name))
        return TurnReportFile{std::move(name), std::move(*path)};
    return std::nullopt;
}

std::string resultName(std::string_view code, std::int32_t turn)
{
    // The subtraction throws for the lowest 32-bit number instead of wrapping around.
    const std::int32_t previous = checkedSubtract(turn, 1);
    return std::string(code) + "_" + writeWholeNumber(previous) + "-" + writeWholeNumber(turn) + ".txt";
}

std::string turnPart(std::string_view reportName)
{
    // The three characters after "_", less a "." and what follows it (the
    // start of ".htm" in a shorter name).
    std::string part(piece(reportName, 6, 3));
    // ABCD_7.htm gives "7.h", with the dot at position 2, so "7" is left; ABCD_123.htm gives
    // "123", which holds no dot and stays as it is.
    if (const int dot = firstPosition(".", part); dot > 0)
        deletePiece(part, dot, 5);
    return part;
}

std::int32_t highestTurn(const TStringList& lastTurns, std::string_view code)
{
    return parseWholeNumber(lastTurns.value(code));
}

std::vector<std::string> scanTurnReports(const ReportFolder& folder, TStringList& lastTurns)
{
    std::vector<std::string> strayNames;
    for (std::string& name : folder.turnReportNames()) {
        // readWholeNumber returns nothing where parseWholeNumber would throw, so one stray name
        // does not end the scan.
        const std::optional<std::int32_t> read = readWholeNumber(turnPart(name));
        if (!read) {
            strayNames.push_back(std::move(name));
            continue;
        }
        const std::int32_t turn = *read;

        const std::string_view code = piece(name, 1, 4);
        const std::string_view known = lastTurns.value(code);
        // A code met for the first time is stored whatever its turn, even 0. Turns 9, 12 and 10
        // store 9, then 12, and skip 10. known is a view into the entry that setValue replaces, so
        // it is used up before that call.
        if (!known.empty() && turn <= parseWholeNumber(known))
            continue;
        lastTurns.setValue(code, writeWholeNumber(turn));
    }
    return strayNames;
}

Error strayNameError(std::string_view name)
{
    Error error = conversionError(turnPart(name));
    error.setFile(name);
    error.setDetail(std::string("nevezze át, vagy tegye másik mappába: addig kimarad"_cp));
    return error;
}

std::vector<std::string> codesOffered(const TStringList& lastTurns)
{
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(lastTurns.count()));
    for (int i = 0; i < lastTurns.count(); ++i)
        codes.emplace_back(piece(lastTurns.at(i), 1, 4));
    return codes;
}

std::optional<std::string> unknownCharacterLine(const ReportFolder& folder, std::string_view code)
{
    TStringList lastTurns;
    // The stray names returned are dropped here; the caller gets nothing but the line about the
    // code.
    scanTurnReports(folder, lastTurns);
    const std::vector<std::string> codes = codesOffered(lastTurns);
    // compareNames decides, not a byte comparison, so a code counts as known under the same rule
    // the tally list uses for its names.
    if (codes.empty() ||
        std::ranges::any_of(codes, [code](const std::string& one) { return compareNames(one, code) == 0; }))
        return std::nullopt;
    // Built by appending: clang 14 crashes on a local initialised from a
    // _cp literal here (the fuzz builds use it).
    std::string line;
    line.append("Nincs ilyen karakter: "_cp).append(code).append(" (a mappában: "_cp);
    for (std::size_t index = 0; index < codes.size(); ++index)
        line += (index == 0 ? "" : ", ") + codes[index];
    return line + ")";
}

} // namespace varnok
