// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line/terminal_text.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Varnok's commands, for scripts: they run without a display and print.
//
//   varnok compare [--folder DIR] CODE TURN   the comparison of "Mehet"
//   varnok history [--folder DIR] [--spreadsheet] CODE
//                                             the character's history as CSV
//   varnok history [--folder DIR] --from A --to B CODE
//                                             what changed from the end of turn A
//                                             to the end of turn B
//   varnok list [--folder DIR]                the characters as CSV
//   varnok compare --all [--folder DIR]       every character's latest comparison
//   varnok party [--folder DIR] [--spreadsheet]
//                                             what each character holds, as CSV
//   varnok --help | --version
namespace varnok {

// Runs the command that argv names and gives its exit status: 0 done, 1 the
// comparison refused or failed (the message on standard error, after the
// name of the file it came from), 2 a wrong command line (the usage on
// standard error), among them a first word that is neither a command, an
// option nor a folder, followed by more words. Nothing when the window is to
// open instead: no argument, "--launcher" first, or a first argument that is
// neither a command word nor an option (a folder). "--version" prints
// versionText: the caller names the libraries it runs with, as this library
// links no Qt to ask.
std::optional<int> runCommandLine(int argc, char** argv, std::string_view versionText);

// The same with the arguments after the program's name, the streams to write
// to and the terminal's encoding given.
std::optional<int> runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                                  const TerminalText& terminal, std::string_view versionText);

} // namespace varnok
