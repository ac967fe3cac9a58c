// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_line.hpp"

#include "app/command_line/command_arguments.hpp"
#include "app/command_line/console_adapters.hpp"
#include "app/command_line/party_commands.hpp"
#include "app/command_line/run_messages.hpp"
#include "app/command_line/standard_streams.hpp"
#include "compare/comparison_run.hpp"
#include "history/history_csv.hpp"
#include "history/turn_difference.hpp"
#include "history/turn_history.hpp"
#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/turn_reports.hpp"
#include "report/whole_number.hpp"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <map>
#include <string_view>
#include <variant>

namespace varnok {
namespace {

using namespace varnok::literals;

// At most 79 columns, so that an 80-column console (cmd.exe's old default)
// wraps no line.
constexpr std::string_view usage = R"(Használat: varnok [MAPPA]
     vagy: varnok compare [--folder MAPPA] KÓD FORDULÓ
     vagy: varnok history [--folder MAPPA] [--spreadsheet] KÓD
     vagy: varnok history [--folder MAPPA] --from A --to B KÓD
     vagy: varnok compare --all [--folder MAPPA]
     vagy: varnok list [--folder MAPPA]
     vagy: varnok party [--folder MAPPA] [--spreadsheet]
     vagy: varnok help | --help | --version

Parancs nélkül megnyílik az ablak a MAPPA mappában (enélkül a mostaniban).
  compare         A KÓD karakter FORDULÓ. fordulóját veti össze az előzővel,
                  ahogy a "Mehet": megírja a KÓD_<FORDULÓ-1>-<FORDULÓ>.txt
                  fájlt, és kiírja a listát.
  history         CSV-ként kiírja a KÓD karakter készletét minden forduló
                  végén; --spreadsheet: magyarra állított táblázatkezelőnek
                  (UTF-8 BOM-mal, a mezők között ";").
  history --from A --to B
                  Kiírja, mi változott az A. forduló végétől a B. forduló
                  végéig, az összevetés listájához hasonlóan (de nem azt, amit
                  a "Mehet" kivon: mindkét oldal forduló végi készlet).
  compare --all   Minden karakter legmagasabb fordulóját veti össze az
                  előzővel, ahogy a "Mehet", mindegyiket a fejléce (például
                  "TARK 12–13") alatt.
  list            CSV-ként kiírja a mappa karaktereit: kód, utolsó forduló,
                  a jelentések száma és a hiányzó fordulók.
  party           CSV-ként kiírja, mi van a karaktereknél a legmagasabb
                  fordulójuk végén, karakterenként egy oszlopban, és az
                  összeget; --spreadsheet: mint a history-nál.
  --folder MAPPA  A fordulójelentések mappája (enélkül a mostani mappa).
  help, --help    Kiírja ezt a súgót.
  --version       Kiírja a változatot, a Qt és az ICU változatát is.

Kilépési kód: 0 kész, 1 elutasítva vagy hiba, 2 hibás parancssor.
)"_cp;

constexpr int done = 0;
constexpr int failed = 1;
constexpr int wrongCommandLine = 2;

// The options beyond --folder, and whether each takes a value.
struct OptionRule {
    std::string_view name;
    bool takesValue;
};
constexpr OptionRule optionRules[] = {
    {"--spreadsheet", false},
    {"--all", false},
    {"--from", true},
    {"--to", true},
};

// What is wrong: the program's text (code page 1250), then what it is about
// as the user typed it (the terminal's encoding), for example "Nincs ilyen
// kapcsoló: " and "--bogus".
struct Complaint {
    std::string why;
    std::string what;
};

// A wrong command line: the complaint, then the usage, on standard error.
int refuseCommandLine(std::ostream& err, const TerminalText& terminal, const Complaint& complaint)
{
    err << "varnok: " << terminal.fromProgram(complaint.why) << complaint.what << "\n" << terminal.fromProgram(usage);
    return wrongCommandLine;
}

// An option given without the value it takes.
Complaint missingValue(std::string_view option)
{
    return {std::string("Hiányzik a kapcsoló értéke: "_cp), std::string(option)};
}

bool isOption(std::string_view argument)
{
    // A negative turn ("-1") is an operand, not an option.
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

// Takes the option of optionRules at arguments[index] (and its value, moving
// index past it) into options: nothing when it is none of them, the option
// when its value is missing, the empty text when taken.
std::optional<std::string> takeOption(const std::vector<std::string>& arguments, std::size_t& index,
                                      std::map<std::string, std::string, std::less<>>& options)
{
    const std::string& argument = arguments[index];
    for (const OptionRule& rule : optionRules) {
        if (!rule.takesValue && argument == rule.name) {
            options[argument] = "";
            return std::string();
        }
        if (!rule.takesValue)
            continue;
        if (argument == rule.name) {
            if (++index == arguments.size())
                return argument;
            options[argument] = arguments[index];
            return std::string();
        }
        const std::string withValue = std::string(rule.name) + "=";
        if (argument.starts_with(withValue)) {
            options[std::string(rule.name)] = argument.substr(withValue.size());
            return std::string();
        }
    }
    return std::nullopt;
}

// The folder option and the operands; a wrong argument's complaint otherwise.
std::variant<CommandArguments, Complaint> parseArguments(const std::vector<std::string>& arguments)
{
    CommandArguments parsed;
    bool optionsEnded = false;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (optionsEnded || !isOption(argument)) {
            parsed.operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--folder") {
            if (++index == arguments.size())
                return missingValue(argument);
            parsed.folder = arguments[index];
        } else if (argument.starts_with("--folder=")) {
            parsed.folder = argument.substr(std::string_view("--folder=").size());
        } else if (const auto taken = takeOption(arguments, index, parsed.options)) {
            if (!taken->empty())
                return missingValue(*taken);
        } else {
            return Complaint{std::string("Nincs ilyen kapcsoló: "_cp), argument};
        }
    }
    return parsed;
}

int compareCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err,
                   const TerminalText& terminal)
{
    const std::string code = terminal.toProgram(arguments.operands[0]);
    const std::string& turn = arguments.operands[1];
    if (!readWholeNumber(turn))
        return refuseCommandLine(err, terminal, {std::string("A forduló nem egész szám: "_cp), turn});
    const ReportFolder folder(pathOfArgument(arguments.folder));
    tellStrayNames(err, terminal, folder, code);
    if (const auto refused = refuseFolderWithoutReports(folder, arguments, err, terminal))
        return *refused;

    OwnComparisonLists lists;
    SilentProgress progress;
    KeptListing listing;
    KeptMessage refusal;
    // A listing shown before an error (one that could not be saved) is
    // printed first, as the window shows it under the error box.
    const auto printListing = [&] {
        for (const std::string& line : listing.lines())
            out << terminal.fromProgram(line) << "\n";
        out.flush();
    };
    try {
        runComparison(folder, code, turn, lists.lists(), progress, listing, refusal);
    } catch (const Error& error) {
        printListing();
        return printRunError(err, terminal, error);
    } catch (const std::exception& error) {
        printListing();
        return printError(err, terminal, error.what());
    }
    if (refusal.message())
        return printError(err, terminal, *refusal.message());
    printListing();
    return done;
}

// The column of turn for --from or --to; a complaint on standard error when
// the turn has no report read.
std::optional<int> turnColumn(const HistoryTable& table, std::int32_t turn, const CommandArguments& arguments,
                              std::ostream& err, const TerminalText& terminal)
{
    if (const int column = reportColumnOfTurn(table, turn); column >= 0)
        return column;
    for (const HistoryColumn& column : table.columns)
        if (column.kind == ColumnKind::failed && column.turn == turn) {
            printError(err, terminal, placeOf(column.reportName, column.errorLine) + errorBoxText(column.error));
            return std::nullopt;
        }
    // As the history window's table says it, and the file looked for.
    printError(err, terminal,
               std::string("Hiányzik a "_cp) + writeWholeNumber(turn) + std::string(". forduló jelentése: "_cp),
               arguments.operands[0] + "_" + writeWholeNumber(turn) + ".htm");
    return std::nullopt;
}

// The turns of --from and --to; a complaint when either is not a whole number.
std::variant<std::pair<std::int32_t, std::int32_t>, Complaint> differenceTurns(const CommandArguments& arguments)
{
    std::int32_t turns[2] = {};
    for (int side = 0; side < 2; ++side) {
        const std::string option = side == 0 ? "--from" : "--to";
        const std::string& text = arguments.options.find(option)->second;
        const auto turn = readWholeNumber(text);
        if (!turn)
            return Complaint{"A " + option + std::string(" értéke nem egész szám: "_cp), text};
        turns[side] = *turn;
    }
    return std::pair{turns[0], turns[1]};
}

// --from A --to B: the difference of the two turns' end-of-turn inventories.
int printTurnDifference(const HistoryTable& table, std::pair<std::int32_t, std::int32_t> turns,
                        const CommandArguments& arguments, std::ostream& out, std::ostream& err,
                        const TerminalText& terminal)
{
    const auto from = turnColumn(table, turns.first, arguments, err, terminal);
    const auto to = from ? turnColumn(table, turns.second, arguments, err, terminal) : std::nullopt;
    if (!to)
        return failed;
    const TStringList listing = endOfTurnDifference(table, *from, *to);
    for (int line = 0; line < listing.count(); ++line)
        out << terminal.fromProgram(listing.at(line)) << "\n";
    return done;
}

int historyCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err,
                   const TerminalText& terminal)
{
    const bool hasFrom = arguments.options.contains("--from");
    const bool hasTo = arguments.options.contains("--to");
    std::optional<std::pair<std::int32_t, std::int32_t>> turns;
    if (hasFrom != hasTo)
        return refuseCommandLine(err, terminal, {std::string("A --from és a --to csak együtt adható meg."_cp), {}});
    if (hasFrom && arguments.options.contains("--spreadsheet"))
        return refuseCommandLine(err, terminal,
                                 {std::string("A --spreadsheet a CSV-hez való, a --from és a --to mellé nem."_cp), {}});
    if (hasFrom) {
        auto parsed = differenceTurns(arguments);
        if (const auto* complaint = std::get_if<Complaint>(&parsed))
            return refuseCommandLine(err, terminal, *complaint);
        turns = std::get<0>(parsed);
    }
    const std::string code = terminal.toProgram(arguments.operands[0]);
    const ReportFolder folder(pathOfArgument(arguments.folder));
    tellStrayNames(err, terminal, folder, code);
    const auto table = buildHistory(folder, code);
    if (!table || table->columns.empty()) {
        if (const auto refused = refuseFolderWithoutReports(folder, arguments, err, terminal))
            return *refused;
        if (const auto unknown = unknownCharacterLine(folder, code))
            return printError(err, terminal, *unknown);
        return printError(err, terminal, "Nincs fordulójelentés ehhez a karakterhez: "_cp, arguments.operands[0]);
    }
    if (turns)
        return printTurnDifference(*table, *turns, arguments, out, err, terminal);
    out << historyCsv(*table,
                      arguments.options.contains("--spreadsheet") ? CsvFormat::hungarianSpreadsheet : CsvFormat::plain);
    return done;
}

// A command word (with a flag that makes it a command of its own, such as
// "compare --all"), how many operands it takes and which options of
// optionRules it knows (--folder every command knows).
struct Command {
    std::string_view word;
    std::string_view flag;
    std::size_t operands;
    int (*run)(const CommandArguments&, std::ostream&, std::ostream&, const TerminalText&);
    std::initializer_list<std::string_view> options;
};
const Command commands[] = {
    {"compare", "--all", 0, compareAllCommand, {"--all"}},
    {"compare", {}, 2, compareCommand, {}},
    {"history", {}, 1, historyCommand, {"--spreadsheet", "--from", "--to"}},
    {"list", {}, 0, listCommand, {}},
    {"party", {}, 0, partyCommand, {"--spreadsheet"}},
};

// The command's word is first and its flag, if it has one, is among the arguments.
bool namesCommand(const Command& command, const std::vector<std::string>& arguments)
{
    return arguments[0] == command.word &&
           (command.flag.empty() || std::find(arguments.begin() + 1, arguments.end(), command.flag) != arguments.end());
}

// The first option given that the command does not know; nothing when none.
std::optional<std::string> foreignOption(const Command& command, const CommandArguments& arguments)
{
    for (const auto& [name, value] : arguments.options)
        if (std::find(command.options.begin(), command.options.end(), name) == command.options.end())
            return name;
    return std::nullopt;
}

// What keeps every command from the folder, worded as the window's boxes: a
// folder that is not there would otherwise read as a folder without the two
// reports, and the refusal would point the user the wrong way. Nothing when
// it can be read.
std::optional<std::string> folderComplaint(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return std::string("Nincs ilyen mappa: "_cp);
    if (std::filesystem::directory_iterator(folder, error); error)
        return std::string("A mappa nem olvasható: "_cp);
    return std::nullopt;
}

// A first argument that is a path ("./compare", "/home/jatekos/fordulok") is a
// folder for the window, which says what is wrong with one that is not there;
// a bare word is a folder only when there is one of that name.
bool opensTheWindow(const std::vector<std::string>& arguments)
{
    const std::filesystem::path first = pathOfArgument(arguments[0]);
    std::error_code error;
    if (std::filesystem::is_directory(first, error))
        return true;
    // A folder takes no more words after it ("comapre TARK 13").
    return arguments.size() == 1 && (first.has_parent_path() || first.has_root_path());
}

} // namespace

std::optional<int> runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                                  const TerminalText& terminal, std::string_view versionText)
{
    if (arguments.empty() || arguments[0] == "--launcher")
        return std::nullopt;
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h" || first == "help") {
        out << terminal.fromProgram(usage);
        return done;
    }
    if (first == "--version") {
        out << versionText;
        return done;
    }
    for (const Command& command : commands) {
        if (!namesCommand(command, arguments))
            continue;
        auto parsed = parseArguments(arguments);
        if (const auto* complaint = std::get_if<Complaint>(&parsed))
            return refuseCommandLine(err, terminal, *complaint);
        const auto& commandArguments = std::get<CommandArguments>(parsed);
        const std::string word(command.word);
        if (const auto foreign = foreignOption(command, commandArguments))
            return refuseCommandLine(err, terminal,
                                     {"A " + word + std::string(" parancsnak nincs ilyen kapcsolója: "_cp), *foreign});
        if (commandArguments.operands.size() < command.operands)
            return refuseCommandLine(err, terminal, {std::string("Kevés az adat a parancshoz: "_cp), word});
        if (commandArguments.operands.size() > command.operands)
            return refuseCommandLine(err, terminal, {std::string("Túl sok az adat a parancshoz: "_cp), word});
        if (const auto why = folderComplaint(pathOfArgument(commandArguments.folder)))
            return printError(err, terminal, *why, commandArguments.folder);
        try {
            return command.run(commandArguments, out, err, terminal);
        } catch (const std::exception& error) {
            err << "varnok: " << error.what() << "\n";
            return failed;
        }
    }
    if (first.starts_with("-"))
        return refuseCommandLine(err, terminal, {std::string("Nincs ilyen kapcsoló: "_cp), first});
    // A mistyped command ("compre", "comapre TARK 13") is no folder to open.
    if (!opensTheWindow(arguments))
        return refuseCommandLine(err, terminal, {"Nincs ilyen parancs: ", first});
    return std::nullopt; // a folder to open in the window
}

std::optional<int> runCommandLine(int argc, char** argv, std::string_view versionText)
{
    if (argc < 2)
        return std::nullopt;
    StandardStreams streams;
    return runCommandLine(commandArguments(argc, argv), streams.out(), streams.err(), TerminalText::ofLocale(),
                          versionText);
}

} // namespace varnok
