// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line/command_arguments.hpp"
#include "app/command_line/terminal_text.hpp"

#include <ostream>

// The commands of the whole party: every character of the folder at once.
// Each gives its exit status.
namespace varnok {

// varnok list: the characters as CSV, in the order the window offers them.
int listCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err, const TerminalText& terminal);

// varnok compare --all: each character's latest comparison under its
// heading ("TARK 12–13"), its listing on out and its refusal or error on
// err, as varnok compare prints them; 0 when every run succeeded.
int compareAllCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err,
                      const TerminalText& terminal);

// varnok party: the party's inventory as CSV (--spreadsheet: for a
// spreadsheet set to Hungarian).
int partyCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err, const TerminalText& terminal);

} // namespace varnok
