// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line/terminal_text.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Varnok's commands, for scripts: they run without a display and print, and
// speak Hungarian as the window does (the old tool's own error texts aside).
//
//   varnok compare [--folder MAPPA] KÓD FORDULÓ   the comparison of "Mehet"
//   varnok history [--folder MAPPA] [--spreadsheet] KÓD
//                                             the character's history as CSV
//   varnok history [--folder MAPPA] --from A --to B KÓD
//                                             what changed from the end of turn A
//                                             to the end of turn B
//   varnok list [--folder MAPPA]              the characters as CSV
//   varnok compare --all [--folder MAPPA]     every character's latest comparison
//   varnok party [--folder MAPPA] [--spreadsheet]
//                                             what each character holds, as CSV
//   varnok help | --help | --version
namespace varnok {

// Runs the command that argv names and gives its exit status: 0 done, 1 the
// comparison refused or failed (the message on standard error, after the
// name of the file it came from), 2 a wrong command line (the usage on
// standard error), among them a first word that is neither a command, an
// option nor a folder there is. Nothing when the window is to open instead:
// no argument, "--launcher" first, or a first argument that is a folder
// there is, or a path alone ("./compare": a folder named like a command; the
// window says what is wrong with one that is not there). "--version" prints
// versionText: the caller names the libraries it runs with, as this library
// links no Qt to ask.
std::optional<int> runCommandLine(int argc, char** argv, std::string_view versionText);

// The same with the arguments after the program's name, the streams to write
// to and the terminal's encoding given.
std::optional<int> runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                                  const TerminalText& terminal, std::string_view versionText);

} // namespace varnok
