// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/run_messages.hpp"

namespace varnok {

int printError(std::ostream& err, const TerminalText& terminal, std::string_view cp1250Message)
{
    err << "varnok: " << terminal.fromProgram(cp1250Message) << "\n";
    return 1;
}

std::string placeOf(std::string_view file, int line)
{
    if (file.empty())
        return {};
    std::string place(file);
    if (line > 0)
        place += ":" + std::to_string(line);
    return place + ": ";
}

int printRunError(std::ostream& err, const TerminalText& terminal, const Error& error)
{
    const std::string place = placeOf(error.file(), error.line());
    printError(err, terminal, place + errorBoxText(error.message()));
    if (!error.detail().empty())
        printError(err, terminal, place + error.detail());
    return 1;
}

} // namespace varnok
