// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_line.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include <unistd.h>

namespace varnok {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// What a command printed and its exit status (nothing: the window opens).
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// What the program passes for --version names its libraries; any text will do
// here.
constexpr std::string_view versionText = "varnok 9.8.7\nQt 6.5.4\nICU 32.1\n";

Outcome run(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const auto status = runCommandLine(arguments, out, err, TerminalText("UTF-8"), versionText);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, LeavesTheWindowToOpenWithoutACommand)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                      {"--launcher"},
                                                      {"--launcher", "reports"},
                                                      {"reports"},
                                                      {"./compare"},
                                                      {"history.d"},
                                                      {".", "x"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, std::nullopt) << testing::PrintToString(arguments);
        EXPECT_THAT(outcome.out + outcome.err, IsEmpty());
    }
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith("Usage:"));
    EXPECT_THAT(help.out, HasSubstr("varnok compare [--folder DIR] CODE TURN"));
    EXPECT_THAT(help.err, IsEmpty());
    // An 80-column console wraps no line of it.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79U) << line;

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, versionText);
    EXPECT_THAT(version.err, IsEmpty());
}

struct WrongCase {
    std::vector<std::string> arguments;
    const char* complaint;
};

TEST(CommandLine, AWrongCommandLinePrintsTheUsageAndExitsWithTwo)
{
    const WrongCase cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x", "TARK"}, "unknown option -x"},
        {{"compare"}, "compare: missing argument"},
        {{"compare", "TARK"}, "compare: missing argument"},
        {{"compare", "TARK", "13", "14"}, "compare: too many arguments"},
        {{"compare", "--folder"}, "--folder needs a folder"},
        {{"compare", "--verbose", "TARK", "13"}, "unknown option --verbose"},
        {{"compare", "TARK", "tizenhárom"}, "TURN must be a whole number: tizenhárom"},
        {{"history"}, "history: missing argument"},
        {{"history", "TARK", "ZSUZ"}, "history: too many arguments"},
        {{"comapre", "TARK", "13"}, "unknown command comapre"},
        {{"history.d", "x"}, "unknown command history.d"},
        {{"history", "--from", "11", "TARK"}, "history: --from and --to go together"},
        {{"history", "--to=13", "TARK"}, "history: --from and --to go together"},
        {{"history", "--from", "11", "--to", "x", "TARK"}, "--to must be a whole number: x"},
        {{"history", "--spreadsheet", "--from", "11", "--to", "13", "TARK"},
         "history: --spreadsheet is for the CSV, not for --from and --to"},
        {{"history", "TARK", "--from"}, "--from needs a value"},
        {{"compare", "--spreadsheet", "TARK", "13"}, "compare: unknown option --spreadsheet"},
    };
    for (const WrongCase& one : cases) {
        const Outcome outcome = run(one.arguments);
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(one.arguments);
        EXPECT_THAT(outcome.err, StartsWith(std::string("varnok: ") + one.complaint + "\nUsage:"));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
}

// A path as the command line takes it: UTF-8 on Windows, bytes elsewhere.
std::string argumentOf(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

// The names of a folder's entries as the file system spells them.
std::set<std::string> namesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(argumentOf(entry.path().filename()));
    return names;
}

class Commands : public testing::Test {
protected:
    test::TempDir dir;

    void copyExamples()
    {
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    }
    Outcome compare(const char* code, const char* turn)
    {
        return run({"compare", "--folder", argumentOf(dir.path()), code, turn});
    }
    static constexpr const char* tark13Listing = "   -15 arany (50)\n    -1 kötél\n     4 nyílvessző\n";
    // Turn 13 of the example TARK listed, and saved as the old tool saved it.
    void expectTark13Listed(const Outcome& outcome)
    {
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, tark13Listing);
        EXPECT_THAT(outcome.err, IsEmpty());
        EXPECT_EQ(dir.read("TARK_12-13.txt"),
                  test::readFile(std::filesystem::path(VARNOK_EXPECTED_DIR) / "TARK_12-13.txt"));
    }
};

TEST_F(Commands, CompareWritesTheResultFileAndPrintsTheListing)
{
    copyExamples();
    expectTark13Listed(compare("TARK", "13"));

    EXPECT_EQ(run({"compare", "--folder=" + argumentOf(dir.path()), "ZSUZ", "5"}).status, 0);
    EXPECT_EQ(dir.read("ZSUZ_4-5.txt"), test::readFile(std::filesystem::path(VARNOK_EXPECTED_DIR) / "ZSUZ_4-5.txt"));
}

TEST_F(Commands, CompareRefusesWithoutTheTurnBefore)
{
    copyExamples();
    const Outcome outcome = compare("TARK", "11");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "varnok: Két egymást követő fordulóra van szükségem!\n");
    EXPECT_THAT(outcome.out, IsEmpty());
    EXPECT_FALSE(dir.exists("TARK_10-11.txt"));

    // A negative turn is a turn, not an option.
    EXPECT_EQ(compare("TARK", "-1").status, 1);
}

TEST_F(Commands, CompareReportsAnErrorAndWritesNoFile)
{
    dir.write("ABCD_1.htm", "");
    dir.write("ABCD_2.htm", cp1250FromUtf8("Pénz:1 arany\r\n"));
    const Outcome outcome = compare("ABCD", "2");
    EXPECT_EQ(outcome.status, 1);
    // The error's line stays the old tool's; the next says what is wrong.
    EXPECT_EQ(outcome.err, "varnok: ABCD_1.htm: List index out of bounds (0)\n"
                           "varnok: ABCD_1.htm: üres, egy sora sincs.\n");
    EXPECT_FALSE(dir.exists("ABCD_1-2.txt"));
}

// A result file that cannot be saved: the listing is printed, as the window
// shows it, then the error, its message as the old tool gave it, and a line
// with the whole path and the reason; status 1. The result file's name is
// taken by a folder, which a user running as root cannot write over either.
TEST_F(Commands, CompareThatCannotSaveStillPrintsTheListingAndSaysWhy)
{
    copyExamples();
    std::filesystem::create_directory(dir / "TARK_12-13.txt");
    const Outcome outcome = compare("TARK", "13");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "   -15 arany (50)\n    -1 kötél\n     4 nyílvessző\n");
    const std::string whole = std::filesystem::absolute(dir / "TARK_12-13.txt").lexically_normal().string();
    EXPECT_EQ(outcome.err, "varnok: Cannot create file TARK_12-13.txt.\n"
                           "varnok: A fájl nem menthető: " +
                               whole + " – Ezen a néven mappa áll.\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TARK_12-13.txt"));
}

// In a folder that is not writable (which root writes to all the same).
TEST_F(Commands, CompareInAReadOnlyFolderSaysTheFileCannotBeCreated)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows folders have no write permission bit to take away";
#else
    copyExamples();
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool writable = ::access(dir.path().c_str(), W_OK) == 0;
    const Outcome outcome = compare("TARK", "13");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    if (writable)
        GTEST_SKIP() << "a read-only folder is writable for this user (root)";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "   -15 arany (50)\n    -1 kötél\n     4 nyílvessző\n");
    const std::string whole = std::filesystem::absolute(dir / "TARK_12-13.txt").lexically_normal().string();
    EXPECT_EQ(outcome.err, "varnok: Cannot create file TARK_12-13.txt.\n"
                           "varnok: A fájl nem menthető: " +
                               whole + " – A fájl nem hozható létre (nincs írási jog?).\n");
#endif
}

// Every error names the report it came from; a file that is no turn report
// is refused so, and nothing is written.
TEST_F(Commands, CompareNamesTheReportOfAnError)
{
    struct Case {
        std::string previous;
        std::string current;
        std::string err;
    };
    const Case cases[] = {
        {"Pénz:1 arany\r\n", "",
         "varnok: ABCD_2.htm: List index out of bounds (0)\nvarnok: ABCD_2.htm: üres, egy sora sincs.\n"},
        {"nem HTML\r\n", "Pénz:1 arany\r\n", "varnok: ABCD_1.htm: Ez a fájl nem fordulójelentés.\n"},
        {"Pénz:1 arany\r\n", "NÁLAD LÉVŐ TÁRGYAK\r\n5 bőrvért (kopott) 0\r\n",
         "varnok: ABCD_2.htm:2: '' is not a valid integer value.\n"},
    };
    for (const Case& one : cases) {
        dir.write("ABCD_1.htm", cp1250FromUtf8(one.previous));
        dir.write("ABCD_2.htm", cp1250FromUtf8(one.current));
        const Outcome outcome = compare("ABCD", "2");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, one.err);
        EXPECT_THAT(outcome.out, IsEmpty());
        EXPECT_FALSE(dir.exists("ABCD_1-2.txt"));
    }
}

TEST_F(Commands, CompareWithTheCodeInOtherLetterCaseWritesTheReportsSpelling)
{
    copyExamples();
    EXPECT_EQ(compare("tark", "13").status, 0);
    EXPECT_EQ(dir.read("TARK_12-13.txt"),
              test::readFile(std::filesystem::path(VARNOK_EXPECTED_DIR) / "TARK_12-13.txt"));
    // By the names listed: a file system that ignores letter case finds
    // "tark_12-13.txt" too.
    EXPECT_TRUE(namesIn(dir.path()).contains("TARK_12-13.txt"));
    EXPECT_FALSE(namesIn(dir.path()).contains("tark_12-13.txt"));
}

TEST_F(Commands, CompareReadsTheCodeInTheTerminalsEncoding)
{
    dir.write("\xC3\x81"
              "BCD_1.htm",
              cp1250FromUtf8("Összsúly: 0\r\n")); // ÁBCD in UTF-8 on disk
    dir.write("\xC3\x81"
              "BCD_2.htm",
              cp1250FromUtf8("Összsúly: 0\r\n"));
    EXPECT_EQ(compare("\xC3\x81"
                      "BCD",
                      "2")
                  .status,
              0);
    EXPECT_TRUE(dir.exists("\xC3\x81"
                           "BCD_1-2.txt"));
}

// A folder named with accents (UTF-16 on Windows, UTF-8 elsewhere) is read
// and written in.
TEST_F(Commands, CompareWorksInAFolderNamedWithAccents)
{
    const std::filesystem::path folder = dir / "Fordulók ősszel";
    std::filesystem::create_directory(folder);
    for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    const Outcome outcome = run({"compare", "--folder", argumentOf(folder), "TARK", "13"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "   -15 arany (50)\n    -1 kötél\n     4 nyílvessző\n");
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_TRUE(namesIn(folder).contains("TARK_12-13.txt"));
    EXPECT_THAT(run({"history", "--folder", argumentOf(folder), "TARK"}).out, StartsWith("Tárgy,11,12,13\r\n"));
}

TEST_F(Commands, HistoryPrintsTheCsv)
{
    copyExamples();
    const Outcome outcome = run({"history", "--folder", argumentOf(dir.path()), "TARK"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv"));
    EXPECT_THAT(outcome.err, IsEmpty());

    const Outcome none = run({"history", "--folder", argumentOf(dir.path()), "NINCS"});
    EXPECT_EQ(none.status, 1);
    EXPECT_THAT(none.err, HasSubstr("no turn reports of NINCS"));
}

// A stray name among the character's reports is told once, on standard
// error, and the command goes on without it; other characters' are not its
// business.
TEST_F(Commands, StrayNamesAreToldOnceAndTheCommandGoesOn)
{
    copyExamples();
    dir.write("TARK_13a.htm", "x");
    dir.write("tark_x.html", "x");
    dir.write("ZSUZ_5b.htm", "x");
    const std::string told = "varnok: TARK_13a.htm: '13a' is not a valid integer value.\n"
                             "varnok: TARK_13a.htm: nevezze át, vagy tegye másik mappába: addig kimarad\n"
                             "varnok: tark_x.html: 'x' is not a valid integer value.\n"
                             "varnok: tark_x.html: nevezze át, vagy tegye másik mappába: addig kimarad\n";
    const Outcome compared = compare("TARK", "13");
    EXPECT_EQ(compared.status, 0);
    EXPECT_EQ(compared.out, tark13Listing);
    EXPECT_EQ(compared.err, told);

    const Outcome history = run({"history", "--folder", argumentOf(dir.path()), "TARK"});
    EXPECT_EQ(history.status, 0);
    EXPECT_EQ(history.out, test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv"));
    EXPECT_EQ(history.err, told);
}

// Reports saved in UTF-8, or as .html, read as the game's; a character code
// page 1250 lacks is named with its line, and no result file is written.
TEST_F(Commands, CompareReadsUtf8AndHtmlReports)
{
    copyExamples();
    const std::string current = cp1250ToUtf8(dir.read("TARK_13.htm"));
    std::filesystem::remove(dir / "TARK_13.htm");
    dir.write("TARK_13.html", current);
    dir.write("TARK_12.htm", "\xEF\xBB\xBF" + cp1250ToUtf8(dir.read("TARK_12.htm")));
    expectTark13Listed(compare("TARK", "13"));

    std::filesystem::remove(dir / "TARK_12-13.txt");
    std::string arrow = current;
    arrow.replace(arrow.find("1 hosszú kard"), 1, "1 →");
    dir.write("TARK_13.html", arrow);
    const Outcome refused = compare("TARK", "13");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "varnok: TARK_13.html:8: Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra.\n"
              "varnok: TARK_13.html:8: a(z) U+2192 (RIGHTWARDS ARROW) jel nincs meg az 1250-es kódlapon\n");
    EXPECT_FALSE(dir.exists("TARK_12-13.txt"));
}

TEST_F(Commands, HistoryPrintsTheCsvForAHungarianSpreadsheet)
{
    copyExamples();
    std::string expected = test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv");
    std::replace(expected.begin(), expected.end(), ',', ';'); // no name of TARK holds a comma
    const Outcome outcome = run({"history", "--folder", argumentOf(dir.path()), "--spreadsheet", "TARK"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "\xEF\xBB\xBF" + expected);
    EXPECT_THAT(outcome.err, IsEmpty());
}

TEST_F(Commands, HistoryFromToPrintsWhatChangedBetweenTheEndsOfTwoTurns)
{
    copyExamples();
    const Outcome outcome = run({"history", "--folder", argumentOf(dir.path()), "--from", "11", "--to=13", "TARK"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "   -25 arany (50)\n     2 gyógyital\n     1 kerek pajzs\n    -2 kötél\n"
                           "     1 kulacs 3 víz\n    -6 nyílvessző\n");
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_EQ(run({"history", "--folder", argumentOf(dir.path()), "--from", "13", "--to", "11", "TARK"}).out,
              "    25 arany (50)\n    -2 gyógyital\n    -1 kerek pajzs\n     2 kötél\n"
              "    -1 kulacs 3 víz\n     6 nyílvessző\n");
    EXPECT_EQ(run({"history", "--folder", argumentOf(dir.path()), "--from", "12", "--to", "12", "TARK"}).out,
              "Nincs változás!\n");
}

TEST_F(Commands, HistoryFromToNamesATurnWithoutAReport)
{
    dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_2.htm", test::turnReportText("5", {"1x kard"}));
    dir.write("ABCD_4.htm", test::turnReportText("6", {"1 kard"}));
    struct Case {
        const char* from;
        const char* to;
        std::string complaint;
    };
    for (const Case& one : {
             Case{"1", "3", "varnok: no turn report of ABCD for turn 3 in " + argumentOf(dir.path()) + "\n"},
             Case{"9", "4", "varnok: no turn report of ABCD for turn 9 in " + argumentOf(dir.path()) + "\n"},
             Case{"2", "4", "varnok: ABCD_2.htm:4: '1x' is not a valid integer value.\n"},
         }) {
        const Outcome outcome =
            run({"history", "--folder", argumentOf(dir.path()), "--from", one.from, "--to", one.to, "ABCD"});
        EXPECT_EQ(outcome.status, 1) << one.from << " " << one.to;
        EXPECT_EQ(outcome.err, one.complaint);
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    EXPECT_EQ(run({"history", "--folder", argumentOf(dir.path()), "--from", "1", "--to", "4", "ABCD"}).out,
              "     1 arany (50)\n");
}

TEST_F(Commands, AFolderThatIsNotThereIsNamedAndNothingRuns)
{
    const std::string missing = argumentOf(dir.path() / "nincs");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"compare", "--folder", missing, "TARK", "13"},
          {"history", "--folder", missing, "TARK"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.out, IsEmpty());
        EXPECT_EQ(outcome.err, "varnok: no such folder: " + missing + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(TerminalText, WritesProgramTextInTheTerminalsEncoding)
{
    using namespace varnok::literals;
    EXPECT_EQ(TerminalText("UTF-8").fromProgram("kötél"_cp), "kötél");
    EXPECT_EQ(TerminalText("ANSI_X3.4-1968").encoding(), "UTF-8"); // the C locale's ASCII
    EXPECT_EQ(TerminalText("ISO-8859-1").fromProgram("Őrláng"_cp), "?rl\xE1ng");
#ifndef _WIN32 // the Windows build's ICU data has no code page tables: its terminal text is UTF-8
    EXPECT_EQ(TerminalText("ISO-8859-2").fromProgram("Őrláng"_cp), "\xD5rl\xE1ng");
#endif
    EXPECT_EQ(TerminalText("UTF-8").toProgram("Őrláng €"), "Őrláng €"_cp);
    EXPECT_EQ(TerminalText("UTF-8").toProgram("ãx"), "?x"); // ã is not in code page 1250
}

} // namespace
} // namespace varnok
