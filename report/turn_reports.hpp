// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/error.hpp"
#include "report/report_folder.hpp"
#include "report/text_list.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Turn report and result file names, and the scan that finds each
// character's highest turn.
namespace varnok {

// code "_" turn ".htm", for example ABCD_7.htm.
std::string reportName(std::string_view code, std::int32_t turn);

// A turn's report as found in a folder: the name it is known by in messages
// (code page 1250) and its file.
struct TurnReportFile {
    std::string name;
    std::filesystem::path path;
};

// The report of code's turn: the regular file reportName denotes, else the
// one of that name with ".html" (as a browser saves a page), each found as
// findRegularFile finds a name. Nothing when neither is there.
std::optional<TurnReportFile> findTurnReport(const ReportFolder& folder, std::string_view code, std::int32_t turn);

// code "_" N-1 "-" N ".txt", for example ABCD_6-7.txt; N-1 is checked.
std::string resultName(std::string_view code, std::int32_t turn);

// The text of a listed turn report name that holds its turn: "12" of
// ABCD_12.htm; read it with parseWholeNumber.
std::string turnPart(std::string_view reportName);

// The highest turn lastTurns holds for code; the conversion error for the
// empty text when it holds none.
std::int32_t highestTurn(const TStringList& lastTurns, std::string_view code);

// Fills the empty lastTurns with one entry code=highest turn per character
// code among the folder's turn report names, in the order the codes were
// first met. A name whose turn part is not a whole number (ABCD_13a.htm, a
// player's second copy) is passed over; those names are returned, in the
// folder's order, for the caller to tell the user (strayNameError).
std::vector<std::string> scanTurnReports(const ReportFolder& folder, TStringList& lastTurns);

// What the user is told of a stray name: the conversion error of its turn
// part, naming the file, with what to do about it as its detail.
[[nodiscard]] Error strayNameError(std::string_view name);

// The first four characters of each entry of lastTurns, in list order.
std::vector<std::string> codesOffered(const TStringList& lastTurns);

// For a code that no turn report of folder has (letter case aside), the line
// that names it and the folder's characters in the order the window offers
// them: "Nincs ilyen karakter: XXXX (a mappában: TARK, ZSUZ)". Nothing when
// the code has a report, or when the folder holds none (there is no
// character to name).
std::optional<std::string> unknownCharacterLine(const ReportFolder& folder, std::string_view code);

} // namespace varnok
