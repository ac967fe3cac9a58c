// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_outcome.hpp"
#include "report/cp1250.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::argumentOf;
using test::Outcome;
using test::run;
using testing::IsEmpty;
using testing::StartsWith;

// Each row's name and its count in the CSV's column, where it has one; the
// examples' names hold neither a comma nor a quote.
std::map<std::string, std::string> countsIn(const std::string& csv, std::size_t column)
{
    // Keyed by the row's first cell, so a name that stood twice in the CSV would keep the count of
    // its later row.
    std::map<std::string, std::string> counts;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the heading
    while (std::getline(lines, line)) {
        // getline took the LF of the CRLF and leaves the CR, so every row holds at least one
        // character here; pop_back on an empty line would be undefined.
        line.pop_back(); // CR
        std::vector<std::string> cells;
        // The added comma keeps an empty last cell. "kard,1," becomes "kard,1,," and splits into
        // "kard", "1" and ""; without it getline would end after "1", and at(2) below would throw.
        std::istringstream fields(line + ",");
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        // An empty cell counts as no entry. The party table has a row for what any character
        // carries, a single history only for that character's own things, so the two maps can be
        // equal only when blanks are dropped. at() throws on a row too short for the column.
        if (!cells.at(column).empty())
            counts[cells.front()] = cells[column];
    }
    return counts;
}

std::filesystem::path expected(std::string_view name) { return std::filesystem::path(VARNOK_EXPECTED_DIR) / name; }

// GoogleTest builds a new fixture for each test, so each starts with an empty folder of its own
// and result files written by one are not met by another.
class PartyCommands : public testing::Test {
protected:
    test::TempDir dir;

    // copy_file throws when the target exists, so a folder can take the examples only once.
    void copyExamples(const std::filesystem::path& to) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    }
    // Puts the folder right after the command's name: {"history", "TARK"} runs as history --folder
    // DIR TARK. The list must hold at least the command, since the insertion point is one past its
    // start; it is taken by value, so the caller's list stays as it was.
    Outcome inDir(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin() + 1, {"--folder", argumentOf(dir.path())});
        return run(arguments);
    }
};

TEST_F(PartyCommands, ListPrintsTheCharactersInTheWindowsOrder)
{
    copyExamples(dir.path());
    const Outcome examples = inDir({"list"});
    EXPECT_EQ(examples.status, 0);
    EXPECT_EQ(examples.out, "Kód,Utolsó forduló,Jelentések,Hiányzó fordulók\r\n"
                            "TARK,13,3,\r\n"
                            "ZSUZ,5,2,\r\n");
    EXPECT_THAT(examples.err, IsEmpty());

    // The lower-case name belongs to the same character as the other two: one row counts three
    // reports, under the spelling of turn 9's file. Gaps count from the first report there is, so
    // turns 3, 5 and 9 lack 4 and 6–8, but not 1 and 2. That cell holds a comma and is therefore
    // quoted.
    for (const char* name : {"ABCD_3.htm", "ABCD_5.htm", "abcd_9.htm"})
        dir.write(name, test::turnReportText("1", {}));
    EXPECT_EQ(inDir({"list"}).out, "Kód,Utolsó forduló,Jelentések,Hiányzó fordulók\r\n"
                                   "abcd,9,3,\"4, 6–8\"\r\n"
                                   "TARK,13,3,\r\n"
                                   "ZSUZ,5,2,\r\n");
}

TEST_F(PartyCommands, ListOfAFolderWithoutReportsIsItsHeadingAlone)
{
    // An empty folder is no failure for list, while party and compare --all end with status 1 on
    // it.
    const Outcome none = inDir({"list"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "Kód,Utolsó forduló,Jelentések,Hiányzó fordulók\r\n");
}

// A stray name is said and passed over, as the window passes it over.
TEST_F(PartyCommands, ListSaysAStrayNameAndPassesItOverAsTheWindowDoes)
{
    dir.write("ABCD_1x.htm", test::turnReportText("1", {}));
    dir.write("ABCD_2.htm", test::turnReportText("1", {}));
    const Outcome outcome = inDir({"list"});
    EXPECT_EQ(outcome.status, 0);
    // The complaint and the advice each take a line of stderr, both led by the file's name. The
    // status stays 0, and stdout holds only the table, so it can still be read as CSV.
    EXPECT_EQ(outcome.err, "varnok: ABCD_1x.htm: '1x' is not a valid integer value.\n"
                           "varnok: ABCD_1x.htm: nevezze át, vagy tegye másik mappába: addig kimarad\n");
    EXPECT_EQ(outcome.out, "Kód,Utolsó forduló,Jelentések,Hiányzó fordulók\r\nABCD,2,1,\r\n");
}

// Each section is what `varnok compare CODE N` prints and writes, in a folder
// of its own.
TEST_F(PartyCommands, CompareAllIsEachCharactersCompareOfItsHighestTurn)
{
    copyExamples(dir.path());
    const Outcome all = inDir({"compare", "--all"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out, "TARK 12–13\n   -15 arany (50)\n    -1 kötél\n     4 nyílvessző\n"
                       "ZSUZ 4–5\n  1000 arany (50)\n");
    EXPECT_THAT(all.err, IsEmpty());

    std::string sections;
    // The list takes its element type from its first entry, so only that one spells out
    // std::tuple. The characters must stand in the order compare --all prints them, as the
    // sections are joined in this order.
    for (const auto& [code, turn, heading] : {std::tuple{"TARK", "13", "TARK 12–13\n"}, {"ZSUZ", "5", "ZSUZ 4–5\n"}}) {
        test::TempDir alone;
        copyExamples(alone.path());
        const Outcome one = run({"compare", "--folder", argumentOf(alone.path()), code, turn});
        sections += heading + one.out;
        // code is a const char*; the std::string on the right makes this compare the characters
        // and not the addresses.
        const std::string result = std::string(code) + (code == std::string("TARK") ? "_12-13.txt" : "_4-5.txt");
        EXPECT_EQ(dir.read(result), alone.read(result));
        EXPECT_EQ(dir.read(result), test::readFile(expected(result)));
    }
    EXPECT_EQ(all.out, sections);
}

TEST_F(PartyCommands, CompareAllRunsTheOthersWhenOneRefusesOrFails)
{
    // Three outcomes in one run: AAAA's highest turn is 1 and there is no turn 0 to set it
    // against, BBBB's second report has a count that cannot be read, and CCCC compares. Its gold
    // goes from 1 to 3 and its kard from 1 to 2, hence the 2 and the 1 below.
    dir.write("AAAA_1.htm", test::turnReportText("1", {"1 kard"}));
    dir.write("BBBB_1.htm", test::turnReportText("1", {"1 kard"}));
    dir.write("BBBB_2.htm", test::turnReportText("1", {"1x kard"}));
    dir.write("CCCC_1.htm", test::turnReportText("1", {"1 kard"}));
    dir.write("CCCC_2.htm", test::turnReportText("3", {"2 kard"}));
    const Outcome all = inDir({"compare", "--all"});
    EXPECT_EQ(all.status, 1);
    // A heading is printed for the characters that fail too, while their messages go to stderr.
    // One failure is enough for status 1, even though CCCC's result is written.
    EXPECT_EQ(all.out, "AAAA 0–1\nBBBB 1–2\nCCCC 1–2\n     2 arany (50)\n     1 kard\n");
    EXPECT_EQ(all.err, "varnok: Két egymást követő fordulóra van szükségem!\n"
                       "varnok: BBBB_2.htm:4: '1x' is not a valid integer value.\n");
    EXPECT_TRUE(dir.exists("CCCC_1-2.txt"));
    EXPECT_EQ(inDir({"compare", "BBBB", "2"}).err, "varnok: BBBB_2.htm:4: '1x' is not a valid integer value.\n");
}

TEST_F(PartyCommands, PartyPrintsEachCharactersLastHistoryColumnAndTheTotal)
{
    copyExamples(dir.path());
    const Outcome party = inDir({"party"});
    EXPECT_EQ(party.status, 0);
    EXPECT_THAT(party.out, StartsWith("Tárgy,TARK,ZSUZ,Összesen\r\narany (50),135,1040,1175\r\n"));
    EXPECT_THAT(party.err, IsEmpty());
    // Column 0 is the name. In the party table TARK is column 1 and ZSUZ column 2; in a history
    // the turns follow the name, so TARK's three reports put the last turn in column 3 and ZSUZ's
    // two in column 2.
    for (const auto& [code, column, lastTurnColumn] : {std::tuple{"TARK", 1, 3}, {"ZSUZ", 2, 2}}) {
        const Outcome history = inDir({"history", code});
        EXPECT_EQ(countsIn(party.out, column), countsIn(history.out, lastTurnColumn)) << code;
    }
}

TEST_F(PartyCommands, PartyForAHungarianSpreadsheet)
{
    copyExamples(dir.path());
    std::string plain = inDir({"party"}).out;
    std::replace(plain.begin(), plain.end(), ',', ';'); // no name of the examples holds a comma
    const Outcome spreadsheet = inDir({"party", "--spreadsheet"});
    EXPECT_EQ(spreadsheet.status, 0);
    // The spreadsheet form differs from the plain one in two things only: the UTF-8 byte order
    // mark in front and semicolons between the cells.
    EXPECT_EQ(spreadsheet.out, "\xEF\xBB\xBF" + plain);
}

TEST_F(PartyCommands, PartyNamesAnUnreadableLatestReportInItsHeading)
{
    // The readable first turn must not stand in for the empty second one: ABCD's cells stay blank,
    // its 7 gold and 2 kard appear nowhere, and the totals are EFGH's 3 and 1 alone.
    dir.write("ABCD_1.htm", test::turnReportText("7", {"2 kard"}));
    dir.write("ABCD_2.htm", "");
    dir.write("EFGH_1.htm", test::turnReportText("3", {"1 kard"}));
    EXPECT_EQ(inDir({"party"}).out, "Tárgy,ABCD 2 hibás: List index out of bounds (0),EFGH,Összesen\r\n"
                                    "arany (50),,3,3\r\n"
                                    "kard,,1,1\r\n");
}

TEST_F(PartyCommands, AFolderWithoutReportsHasNoPartyToCompareOrList)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"compare", "--all"}, std::vector<std::string>{"party"}}) {
        const Outcome outcome = inDir(arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "varnok: Ebben a mappában nincs fordulójelentés: " + argumentOf(dir.path()) + "\n");
        EXPECT_THAT(outcome.out, IsEmpty());
    }
}

TEST_F(PartyCommands, WrongCommandLinesAreRefusedWithTheUsage)
{
    // Each option belongs to certain commands: --all is refused by party and history,
    // --spreadsheet by list and by compare --all.
    const struct {
        std::vector<std::string> arguments;
        const char* complaint;
    } cases[] = {
        {{"compare", "--all", "TARK"}, "Túl sok az adat a parancshoz: compare"},
        {{"compare", "--all", "--spreadsheet"}, "A compare parancsnak nincs ilyen kapcsolója: --spreadsheet"},
        {{"compare", "--all", "TARK", "13"}, "Túl sok az adat a parancshoz: compare"},
        {{"list", "TARK"}, "Túl sok az adat a parancshoz: list"},
        {{"list", "--spreadsheet"}, "A list parancsnak nincs ilyen kapcsolója: --spreadsheet"},
        {{"party", "TARK"}, "Túl sok az adat a parancshoz: party"},
        {{"party", "--all"}, "A party parancsnak nincs ilyen kapcsolója: --all"},
        {{"history", "--all", "TARK"}, "A history parancsnak nincs ilyen kapcsolója: --all"},
    };
    for (const auto& one : cases) {
        const Outcome outcome = run(one.arguments);
        // Status 2 is for a command line that cannot be understood, and the usage follows the
        // complaint. A well-formed one that fails, like the missing folder below, gives status 1
        // and its message alone.
        EXPECT_EQ(outcome.status, 2) << testing::PrintToString(one.arguments);
        EXPECT_THAT(outcome.err, StartsWith(std::string("varnok: ") + one.complaint + "\nHasználat:"));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    const Outcome missing = run({"party", "--folder", argumentOf(dir.path() / "nincs")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "varnok: Nincs ilyen mappa: " + argumentOf(dir.path() / "nincs") + "\n");
}

} // namespace
} // namespace varnok
