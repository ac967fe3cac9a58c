// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/run_messages.hpp"

#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"
#include "report/turn_reports.hpp"

namespace varnok {

// Turns failures and unusable report names into messages on standard error. All text passes
// through printError, which converts code page 1250 text line by line but appends typed as it is,
// since that is already in the terminal's encoding. printRunError puts the place in front of both
// an error's message and its detail. The two folder checks each scan the folder themselves, so
// neither relies on the other having run.
int printError(std::ostream& err, const TerminalText& terminal, std::string_view cp1250Message, std::string_view typed)
{
    std::string_view rest = cp1250Message;
    // The loop prints the lines that end in a newline and leaves the last in rest: "a\nb" prints a
    // here and b below, where typed follows it. An empty message still gives one line.
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
        err << "varnok: " << terminal.fromProgram(rest.substr(0, end)) << "\n";
    err << "varnok: " << terminal.fromProgram(rest) << typed << "\n";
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

std::optional<int> refuseFolderWithoutReports(const ReportFolder& folder, const CommandArguments& arguments,
                                              std::ostream& err, const TerminalText& terminal)
{
    using namespace varnok::literals;
    TStringList lastTurns;
    scanTurnReports(folder, lastTurns);
    if (lastTurns.count() > 0)
        return std::nullopt;
    return printError(err, terminal, "Ebben a mappában nincs fordulójelentés: "_cp, arguments.folder);
}

void tellStrayNames(std::ostream& err, const TerminalText& terminal, const ReportFolder& folder,
                    std::optional<std::string_view> code)
{
    TStringList scanned;
    // Without a code the test stops at !code, so *code is never read when empty.
    for (const std::string& name : scanTurnReports(folder, scanned))
        if (!code || compareNames(piece(name, 1, 4), *code) == 0)
            printRunError(err, terminal, strayNameError(name));
}

} // namespace varnok
