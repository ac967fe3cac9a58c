// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line/command_arguments.hpp"
#include "app/command_line/terminal_text.hpp"
#include "report/error.hpp"
#include "report/report_folder.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// How the commands tell of a run that failed, on standard error.
namespace varnok {

// The message on standard error, each of its lines after "varnok: " (a
// refusal's second line says which characters there are), then typed as the
// user typed it; gives the status of a failed run (1).
int printError(std::ostream& err, const TerminalText& terminal, std::string_view cp1250Message,
               std::string_view typed = {});

// "TARK_15.htm: " or "TARK_15.htm:12: " for an error that came from a file
// (line 0: not known); nothing when it came from none.
std::string placeOf(std::string_view file, int line);

// A comparison's error as the error box shows it, after the place it came
// from, and its detail on a line of its own; gives the status of a failed
// run (1).
int printRunError(std::ostream& err, const TerminalText& terminal, const Error& error);

// A folder that holds no turn report at all (stray names alone are none),
// named as the window's box names one; nothing when it holds one.
std::optional<int> refuseFolderWithoutReports(const ReportFolder& folder, const CommandArguments& arguments,
                                              std::ostream& err, const TerminalText& terminal);

// Says once, for each stray name of code's reports in the folder (one whose
// turn is no whole number; of every character's without a code), what the
// window's box says of it; the command goes on without that file.
void tellStrayNames(std::ostream& err, const TerminalText& terminal, const ReportFolder& folder,
                    std::optional<std::string_view> code = std::nullopt);

} // namespace varnok
