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

std::string reportName(std::string_view code, std::int32_t turn)
{
    return std::string(code) + "_" + writeWholeNumber(turn) + ".htm";
}

std::string resultName(std::string_view code, std::int32_t turn)
{
    const std::int32_t previous = checkedSubtract(turn, 1);
    return std::string(code) + "_" + writeWholeNumber(previous) + "-" + writeWholeNumber(turn) + ".txt";
}

std::string turnPart(std::string_view reportName)
{
    // The three characters after "_", less a "." and what follows it (the
    // start of ".htm" in a shorter name).
    std::string part(piece(reportName, 6, 3));
    if (const int dot = firstPosition(".", part); dot > 0)
        deletePiece(part, dot, 5);
    return part;
}

std::int32_t highestTurn(const TStringList& lastTurns, std::string_view code)
{
    return parseWholeNumber(lastTurns.value(code));
}

void scanTurnReports(const ReportFolder& folder, TStringList& lastTurns)
{
    for (const std::string& name : folder.turnReportNames()) {
        const std::int32_t turn = parseWholeNumber(turnPart(name));

        const std::string_view code = piece(name, 1, 4);
        const std::string_view known = lastTurns.value(code);
        if (!known.empty() && turn <= parseWholeNumber(known))
            continue;
        lastTurns.setValue(code, writeWholeNumber(turn));
    }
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
    try {
        scanTurnReports(folder, lastTurns);
    } catch (const Error&) {
        return std::nullopt;
    }
    const std::vector<std::string> codes = codesOffered(lastTurns);
    if (codes.empty() ||
        std::ranges::any_of(codes, [code](const std::string& one) { return compareNames(one, code) == 0; }))
        return std::nullopt;
    std::string line = std::string("Nincs ilyen karakter: "_cp) + std::string(code) + std::string(" (a mappában: "_cp);
    for (std::size_t index = 0; index < codes.size(); ++index)
        line += (index == 0 ? "" : ", ") + codes[index];
    return line + ")";
}

} // namespace varnok
