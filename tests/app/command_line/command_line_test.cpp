// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_line.hpp"
#include "app/command_line/command_outcome.hpp"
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

using test::argumentOf;
using test::Outcome;
using test::run;
using test::versionText;

// Runs in a folder of its own, where "reports" is a folder and "nincs" none.
class InAFolder : public testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path before = std::filesystem::current_path();

    InAFolder()
    {
        std::filesystem::create_directory(dir / "reports");
        std::filesystem::current_path(dir.path());
    }
    ~InAFolder() override { std::filesystem::current_path(before); }
};

TEST_F(InAFolder, LeavesTheWindowToOpenOnAFolder)
{
    // A path alone opens the window, which says what is wrong with one that
    // is not there; "./compare" is the folder named like the command.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                      {"--launcher"},
                                                      {"--launcher", "reports"},
                                                      {"reports"},
                                                      {"reports", "x"},
                                                      {"./compare"},
                                                      {"./nincs"},
                                                      {"nincs/"},
                                                      {dir.path().string()},
                                                      {".", "x"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, std::nullopt) << testing::PrintToString(arguments);
        EXPECT_THAT(outcome.out + outcome.err, IsEmpty());
    }
}

// The number of characters of a UTF-8 line: the columns it takes.
std::size_t columnsOf(std::string_view line)
{
    return static_cast<std::size_t>(std::count_if(
        line.begin(), line.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith("Használat: varnok [MAPPA]\n"));
    EXPECT_THAT(help.out, HasSubstr("varnok compare [--folder MAPPA] KÓD FORDULÓ"));
    EXPECT_THAT(help.err, IsEmpty());
    // An 80-column console wraps no line of it.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(columnsOf(line), 79U) << line;
    for (const char* same : {"help", "-h"}) {
        const Outcome outcome = run({same});
        EXPECT_EQ(outcome.status, 0) << same;
        EXPECT_EQ(outcome.out, help.out) << same;
        EXPECT_THAT(outcome.err, IsEmpty()) << same;
    }

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, versionText);
    EXPECT_THAT(version.err, IsEmpty());
}

TEST(CommandLine, WritesTheUsageInTheTerminalsEncoding)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCommandLine({"help"}, out, err, TerminalText("ISO-8859-1"), versionText), 0);
    EXPECT_THAT(out.str(), StartsWith("Haszn\xE1lat: varnok [MAPPA]\n"));
    std::ostringstream wrongOut;
    std::ostringstream wrongErr;
    EXPECT_EQ(
        runCommandLine({"compare", "TARK", "tizenhárom"}, wrongOut, wrongErr, TerminalText("ISO-8859-1"), versionText),
        2);
    // The complaint in the terminal's encoding, what was typed as it was typed.
    EXPECT_THAT(wrongErr.str(), StartsWith("varnok: A fordul\xF3 nem eg\xE9sz sz\xE1m: tizenhárom\nHaszn\xE1lat:"));
}

struct WrongCase {
    std::vector<std::string> arguments;
    const char* complaint;
};

TEST_F(InAFolder, AWrongCommandLinePrintsTheUsageAndExitsWithTwo)
{
    const WrongCase cases[] = {
        {{"--bogus"}, "Nincs ilyen kapcsoló: --bogus"},
        {{"-x", "TARK"}, "Nincs ilyen kapcsoló: -x"},
        {{"compare"}, "Kevés az adat a parancshoz: compare"},
        {{"compare", "TARK"}, "Kevés az adat a parancshoz: compare"},
        {{"compare", "TARK", "13", "14"}, "Túl sok az adat a parancshoz: compare"},
        {{"compare", "--folder"}, "Hiányzik a kapcsoló értéke: --folder"},
        {{"compare", "--verbose", "TARK", "13"}, "Nincs ilyen kapcsoló: --verbose"},
        {{"compare", "--mappá", "TARK", "13"}, "Nincs ilyen kapcsoló: --mappá"},
        {{"compare", "TARK", "tizenhárom"}, "A forduló nem egész szám: tizenhárom"},
        {{"history"}, "Kevés az adat a parancshoz: history"},
        {{"history", "TARK", "ZSUZ"}, "Túl sok az adat a parancshoz: history"},
        {{"comapre", "TARK", "13"}, "Nincs ilyen parancs: comapre"},
        {{"compre"}, "Nincs ilyen parancs: compre"},
        {{"nincs"}, "Nincs ilyen parancs: nincs"},
        {{"segítség"}, "Nincs ilyen parancs: segítség"},
        {{"./nincs", "x"}, "Nincs ilyen parancs: ./nincs"},
        {{"history", "--from", "11", "TARK"}, "A --from és a --to csak együtt adható meg."},
        {{"history", "--to=13", "TARK"}, "A --from és a --to csak együtt adható meg."},
        {{"history", "--from", "11", "--to", "x", "TARK"}, "A --to értéke nem egész szám: x"},
        {{"history", "--spreadsheet", "--from", "11", "--to", "13", "TARK"},
         "A --spreadsheet a CSV-hez való, a --from és a --to mellé nem."},
        {{"history", "TARK", "--from"}, "Hiányzik a kapcsoló értéke: --from"},
        {{"compare", "--spreadsheet", "TARK", "13"}, "A compare parancsnak nincs ilyen kapcsolója: --spreadsheet"},
    };
    for (const WrongCase& one : cases) {
        const Outcome outcome = run(one.arguments);
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(one.arguments);
        EXPECT_THAT(outcome.err, StartsWith(std::string("varnok: ") + one.complaint + "\nHasználat: varnok"));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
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
#ifndef _WIN32
    // compare TARK 13 on the examples in the folder with only the owner's
    // rights kept left; nothing when the user has the access lost all the
    // same (root).
    std::optional<Outcome> compareWithOnly(std::filesystem::perms kept, int lostAccess)
    {
        copyExamples();
        std::filesystem::permissions(dir.path(), kept);
        const bool stillThere = ::access(dir.path().c_str(), lostAccess) == 0;
        const Outcome outcome = compare("TARK", "13");
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        return stillThere ? std::nullopt : std::optional(outcome);
    }
#endif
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

    // A code without any report: the second line names the folder's
    // characters, in the order the window's box offers them.
    const Outcome unknown = compare("XXXX", "5");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "varnok: Két egymást követő fordulóra van szükségem!\n"
                           "varnok: Nincs ilyen karakter: XXXX (a mappában: TARK, ZSUZ)\n");
    EXPECT_THAT(unknown.out, IsEmpty());

    // A negative turn is a turn, not an option.
    EXPECT_EQ(compare("TARK", "-1").status, 1);
}

TEST_F(Commands, CompareReportsAnErrorAndWritesNoFile)
{
    dir.write("ABCD_1.htm", "");
    dir.write("ABCD_2.htm", cp1250FromUtf8(u8"Pénz:1 arany\r\n"));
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
    const auto ran = compareWithOnly(std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, W_OK);
    if (!ran)
        GTEST_SKIP() << "a read-only folder is writable for this user (root)";
    const Outcome& outcome = *ran;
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
        std::u8string previous;
        std::u8string current;
        std::string err;
    };
    const Case cases[] = {
        {u8"Pénz:1 arany\r\n", u8"",
         "varnok: ABCD_2.htm: List index out of bounds (0)\nvarnok: ABCD_2.htm: üres, egy sora sincs.\n"},
        {u8"nem HTML\r\n", u8"Pénz:1 arany\r\n", "varnok: ABCD_1.htm: Ez a fájl nem fordulójelentés.\n"},
        {u8"Pénz:1 arany\r\n", u8"NÁLAD LÉVŐ TÁRGYAK\r\n5 bőrvért (kopott) 0\r\n",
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
              cp1250FromUtf8(u8"Összsúly: 0\r\n")); // ÁBCD in UTF-8 on disk
    dir.write("\xC3\x81"
              "BCD_2.htm",
              cp1250FromUtf8(u8"Összsúly: 0\r\n"));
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
    EXPECT_EQ(none.err, "varnok: Nincs ilyen karakter: NINCS (a mappában: TARK, ZSUZ)\n");
    EXPECT_THAT(none.out, IsEmpty());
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
    const std::string current = test::savedInUtf8(dir.read("TARK_13.htm"));
    std::filesystem::remove(dir / "TARK_13.htm");
    dir.write("TARK_13.html", current);
    dir.write("TARK_12.htm", "\xEF\xBB\xBF" + test::savedInUtf8(dir.read("TARK_12.htm")));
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
             Case{"1", "3", "varnok: Hiányzik a 3. forduló jelentése: ABCD_3.htm\n"},
             Case{"9", "4", "varnok: Hiányzik a 9. forduló jelentése: ABCD_9.htm\n"},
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

// Stray names alone are no reports: said, then the folder is named as one
// without reports.
TEST_F(Commands, AFolderOfStrayNamesOnlyHoldsNoReport)
{
    dir.write("TARK_13a.htm", "x");
    const std::string folder = argumentOf(dir.path());
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"compare", "--folder", folder, "TARK", "13"},
          {"history", "--folder", folder, "TARK"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "varnok: TARK_13a.htm: '13a' is not a valid integer value.\n"
                               "varnok: TARK_13a.htm: nevezze át, vagy tegye másik mappába: addig kimarad\n"
                               "varnok: Ebben a mappában nincs fordulójelentés: " +
                                   folder + "\n");
    }
}

// A folder the commands cannot work in is named, worded as the window's box
// for it, and nothing runs.
TEST_F(Commands, AFolderWithoutReportsIsNamedAndNothingRuns)
{
    const std::string missing = argumentOf(dir.path() / "nincs");
    const std::string empty = argumentOf(dir / "üres"); // UTF-8 on Windows too
    std::filesystem::create_directory(dir / "üres");
    dir.write("üres/TARK_13.txt", "nem jelentés");
    struct Case {
        std::string folder;
        std::string complaint;
    };
    for (const Case& one : {Case{missing, "Nincs ilyen mappa: " + missing},
                            Case{empty, "Ebben a mappában nincs fordulójelentés: " + empty}})
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"compare", "--folder", one.folder, "TARK", "13"},
              {"history", "--folder", one.folder, "TARK"}}) {
            const Outcome outcome = run(arguments);
            EXPECT_EQ(outcome.status, 1) << testing::PrintToString(arguments);
            EXPECT_THAT(outcome.out, IsEmpty());
            EXPECT_EQ(outcome.err, "varnok: " + one.complaint + "\n");
        }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(dir.exists("üres/TARK_12-13.txt"));
}

TEST_F(Commands, AFolderThatCannotBeReadIsNamed)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows folders have no read permission bit to take away";
#else
    const auto ran = compareWithOnly(std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec, R_OK);
    if (!ran)
        GTEST_SKIP() << "a folder without read permission is readable for this user (root)";
    const Outcome& outcome = *ran;
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, IsEmpty());
    EXPECT_EQ(outcome.err, "varnok: A mappa nem olvasható: " + argumentOf(dir.path()) + "\n");
#endif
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
