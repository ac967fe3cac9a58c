// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare/comparison_run.hpp"
#include "inventory/turn_report_check.hpp"
#include "report/cp1250.hpp"
#include "support/error_of.hpp"
#include "support/fake_window.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string refusal(std::string("Két egymást követő fordulóra van szükségem!"_cp));
// Put into the memo before a run, to show that the run empties or replaces what was there.
const std::string earlier = "earlier listing";

// Ends every line with CR LF, the last one too; an empty list gives an empty string.
std::string report(std::initializer_list<std::string_view> lines)
{
    std::string bytes;
    for (const auto line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

// Each test gets a folder and a window of its own. The directory has to be declared before the
// report folder, since members are initialized in that order and the folder is built from the
// directory's path.
class ComparisonRun : public testing::Test {
protected:
    test::TempDir dir;
    ReportFolder folder{dir.path()};
    test::FakeWindow window;

    // Two turns with a known difference: 3 kard against 2 leaves 1, the pajzs is new, and only the
    // later report has a money line. The tests that expect the three-line listing rely on these
    // contents.
    void writeTurns(std::string_view previousName, std::string_view currentName)
    {
        dir.write(previousName, report({"NÁLAD LÉVŐ TÁRGYAK"_cp, "2 kard"}));
        dir.write(currentName, report({"NÁLAD LÉVŐ TÁRGYAK"_cp, "3 kard", "1 pajzs", "Pénz:5 arany"_cp}));
    }
};

TEST_F(ComparisonRun, ShowsAndSavesTheListingWithTheWholeProgressSchedule)
{
    writeTurns("ABCD_6.htm", "ABCD_7.htm");
    window.run(folder, "ABCD", "7");
    EXPECT_THAT(window.memo, ElementsAre("     5 arany (50)", "     1 kard", "     1 pajzs"));
    EXPECT_EQ(dir.read("ABCD_6-7.txt"), "     5 arany (50)\r\n     1 kard\r\n     1 pajzs\r\n");
    // Each report gets 35 points for its lines, shared evenly and rounded. Two lines from 10 give
    // 27.5 and 45, shown as 28 and 45; four lines from 50 give 58.75, 67.5, 76.25 and 85, shown as
    // 59, 68, 76 and 85.
    EXPECT_THAT(window.progress.positions, ElementsAre(0, 5, 10,                   // reports looked for and loaded
                                                       28, 45, 46, 47, 50,         // previous report, 2 lines
                                                       59, 68, 76, 85, 86, 87, 90, // chosen report, 4 lines
                                                       90,                         // one entry at the end of turn 6
                                                       90, 92, 93,                 // three at the start of turn 7
                                                       100));
    EXPECT_THAT(window.messages, IsEmpty());
}

TEST_F(ComparisonRun, SameRunTwiceWritesTheSameFile)
{
    writeTurns("ABCD_6.htm", "ABCD_7.htm");
    window.run(folder, "ABCD", "7");
    const std::string first = dir.read("ABCD_6-7.txt");
    // The second run uses the same window and finds its own result file already there, so neither
    // the memo nor the file may grow by a second listing.
    window.run(folder, "ABCD", "7");
    EXPECT_EQ(dir.read("ABCD_6-7.txt"), first);
    EXPECT_THAT(window.memo, ElementsAre("     5 arany (50)", "     1 kard", "     1 pajzs"));
}

TEST_F(ComparisonRun, MissingReportIsRefusedAtTen)
{
    dir.write("ABCD_7.htm", report({"1 x"}));
    window.run(folder, "ABCD", "7");
    // The refusal is a message, not an exception, and it has one line only because the code does
    // have a report here, that of turn 7.
    EXPECT_THAT(window.messages, ElementsAre(refusal));
    EXPECT_THAT(window.progress.positions, ElementsAre(0, 5, 10));
    EXPECT_THAT(window.memo, IsEmpty()); // emptied at the start: no earlier pair's listing under this turn
    EXPECT_FALSE(dir.exists("ABCD_6-7.txt"));
    EXPECT_THAT(linesOf(window.curReport), ElementsAre("1 x")); // the one that existed is loaded
}

TEST_F(ComparisonRun, DirectoryInPlaceOfAReportCountsAsMissing)
{
    // A directory with a report's name is not opened as one: the run ends in the refusal for a
    // missing report instead of a read error.
    std::filesystem::create_directory(dir / "ABCD_6.htm");
    dir.write("ABCD_7.htm", report({"1 x"}));
    window.run(folder, "ABCD", "7");
    EXPECT_THAT(window.messages, ElementsAre(refusal));
    EXPECT_FALSE(dir.exists("ABCD_6-7.txt"));
}

// The refusal of a code that has no report at all names the characters the
// folder has, in the window's order; a code that has reports, or a folder
// with none, keeps the refusal's one line.
TEST_F(ComparisonRun, RefusalOfAnUnknownCodeNamesTheFoldersCharacters)
{
    struct Case {
        std::vector<std::string> files;
        std::string code;
        std::string message;
    };
    // Out of order and with TARK twice, while the messages expect "TARK, ZSUZ": sorted, each code
    // once.
    const std::vector<std::string> tarkAndZsuz{"ZSUZ_4.htm", "TARK_12.htm", "TARK_13.htm"};
    // "TARKA" shows that a code must match as a whole, not by its beginning. "tark" differs from
    // an existing code in letter case only, so it counts as known and gets the plain refusal.
    const Case cases[] = {
        {tarkAndZsuz, "XXXX", refusal + "\n" + std::string("Nincs ilyen karakter: XXXX (a mappában: TARK, ZSUZ)"_cp)},
        {tarkAndZsuz, "TARKA", refusal + "\n" + std::string("Nincs ilyen karakter: TARKA (a mappában: TARK, ZSUZ)"_cp)},
        {tarkAndZsuz, std::string("ŐRÜL"_cp),
         refusal + "\n" + std::string("Nincs ilyen karakter: ŐRÜL (a mappában: TARK, ZSUZ)"_cp)},
        {tarkAndZsuz, "tark", refusal},
        {{}, "TARK", refusal},
        // A stray name is passed over, as the window passes it over.
        {{"TARK_13.htm", "ABCD_x.htm"},
         "XXXX",
         refusal + "\n" + std::string("Nincs ilyen karakter: XXXX (a mappában: TARK)"_cp)},
    };
    for (const Case& one : cases) {
        test::TempDir here;
        for (const std::string& name : one.files)
            here.write(name, report({"1 x"}));
        // The window is shared by all cases and its messages add up, so they are emptied before
        // each run.
        window.messages.clear();
        // No case has a report of turn 10 or 11, so every run is refused and only the wording
        // differs.
        window.run(ReportFolder(here.path()), one.code, "11");
        EXPECT_THAT(window.messages, ElementsAre(one.message)) << one.code << " " << one.files.size();
    }
}

// The previous and current names are written to disk before the run, and the result name is
// expected after it. PrintTo is a friend so that GoogleTest finds it through the argument's type
// and prints the turn text alone.
struct TurnCase {
    std::string turnText;
    std::string previous;
    std::string current;
    std::string result;
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << testing::PrintToString(c.turnText); }
};

// The fixture does not derive from TestWithParam, so the parameter interface is added beside it.
class ComparisonRunTurns : public ComparisonRun, public testing::WithParamInterface<TurnCase> {};

TEST_P(ComparisonRunTurns, BuildTheNamesFromTheTurnBox)
{
    writeTurns(GetParam().previous, GetParam().current);
    window.run(folder, "ABCD", GetParam().turnText);
    EXPECT_THAT(window.messages, IsEmpty());
    EXPECT_TRUE(dir.exists(GetParam().result));
}

// The turn box is read as a number and the names are built from that. Empty text and a lone "-"
// count as 0, whose previous turn is -1; "x10" is hexadecimal, so 16 and 15; "007" is 7, and its
// zeros do not reach the file names. The last case also finds a previous report spelled in other
// letter case.
INSTANTIATE_TEST_SUITE_P(Turns, ComparisonRunTurns,
                         testing::Values(TurnCase{"1", "ABCD_0.htm", "ABCD_1.htm", "ABCD_0-1.txt"},
                                         TurnCase{"0", "ABCD_-1.htm", "ABCD_0.htm", "ABCD_-1-0.txt"},
                                         TurnCase{"", "ABCD_-1.htm", "ABCD_0.htm", "ABCD_-1-0.txt"},
                                         TurnCase{"-", "ABCD_-1.htm", "ABCD_0.htm", "ABCD_-1-0.txt"},
                                         TurnCase{"x10", "ABCD_15.htm", "ABCD_16.htm", "ABCD_15-16.txt"},
                                         TurnCase{"007", "abcd_6.HTM", "ABCD_7.htm", "ABCD_6-7.txt"}));

// Reports unpacked from an old Windows archive carry code page 1250 bytes as
// their names; the result file is spelled like the chosen turn's report.
class ComparisonRunSpellings : public ComparisonRun, public testing::WithParamInterface<TurnCase> {};

TEST_P(ComparisonRunSpellings, FindTheReportsAndSpellTheResultLikeTheChosenOne)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in UTF-16: no name on disk is code page bytes";
#endif
    writeTurns(GetParam().previous, GetParam().current);
    // The code is typed as code page bytes in every case, whatever encoding the names on disk
    // have. The escape ends before the "l", which is no hexadecimal digit.
    window.run(folder, "b\xE9la", GetParam().turnText);
    EXPECT_THAT(window.messages, IsEmpty());
    EXPECT_EQ(dir.read(GetParam().result), "     5 arany (50)\r\n     1 kard\r\n     1 pajzs\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // The exact set of names matters: a result saved in the other encoding would show up as a
    // fourth file.
    EXPECT_THAT(names, testing::UnorderedElementsAre(GetParam().previous, GetParam().current, GetParam().result));
}

// Both names in code page bytes, both in UTF-8, then one of each in either order: the result
// follows the current report, not the previous one or the typed code. In the last case the small
// letters typed find names in capitals, accented letter included.
INSTANTIATE_TEST_SUITE_P(Spellings, ComparisonRunSpellings,
                         testing::Values(TurnCase{"7", "b\xE9la_6.htm", "b\xE9la_7.htm", "b\xE9la_6-7.txt"},
                                         TurnCase{"7", "béla_6.htm", "béla_7.htm", "béla_6-7.txt"},
                                         TurnCase{"7", "béla_6.htm", "b\xE9la_7.htm", "b\xE9la_6-7.txt"},
                                         TurnCase{"7", "b\xE9la_6.htm", "béla_7.htm", "béla_6-7.txt"},
                                         TurnCase{"7", "B\xC9LA_6.HTM", "B\xC9LA_7.htm", "B\xC9LA_6-7.txt"}));

// A code typed in other letter case than the reports' names the result as
// the reports spell it, and an older result in any letter case is replaced:
// one result file, never a second.
TEST_F(ComparisonRun, CodeInOtherLetterCaseWritesOneResultFile)
{
    // Reads the directory anew at each call, so the same lambda serves before and after the
    // rename.
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            found.push_back(entry.path().filename().string());
        return found;
    };
    writeTurns("TARK_12.htm", "TARK_13.htm");
    window.run(folder, "tark", "13");
    EXPECT_THAT(names(), testing::UnorderedElementsAre("TARK_12.htm", "TARK_13.htm", "TARK_12-13.txt"));

    // Stands for an older result in a third spelling, neither the typed code's nor the reports'.
    std::filesystem::rename(dir / "TARK_12-13.txt", dir / "Tark_12-13.txt");
    // testing::Value only asks whether the matcher holds and records no failure, so the test can
    // be skipped where the rename had no effect.
    if (!testing::Value(names(), testing::Contains("Tark_12-13.txt")))
        GTEST_SKIP() << "this file system renames no file to a name differing only in letter case (Wine's does not)";
    window.run(folder, "tark", "13");
    // The file that was there keeps its own spelling: no TARK_12-13.txt appears beside it.
    EXPECT_THAT(names(), testing::UnorderedElementsAre("TARK_12.htm", "TARK_13.htm", "Tark_12-13.txt"));
    EXPECT_EQ(dir.read("Tark_12-13.txt"), "     5 arany (50)\r\n     1 kard\r\n     1 pajzs\r\n");
}

TEST_F(ComparisonRun, EmptyCodeLooksForNamesWithoutOne)
{
    // With no code the names begin at the underscore, and turn 0 looks for turn -1 before it,
    // hence "_-1-0.txt" for the result.
    writeTurns("_-1.htm", "_0.htm");
    window.run(folder, "", "0");
    EXPECT_TRUE(dir.exists("_-1-0.txt"));
}

TEST_F(ComparisonRun, EmptyPreviousReportFailsAtTen)
{
    // A file with no lines at all is not refused as being no turn report; it gets as far as the
    // extraction, which fails on reading the first line.
    dir.write("ABCD_6.htm", "");
    dir.write("ABCD_7.htm", report({"Pénz:1 arany"_cp}));
    EXPECT_EQ(test::errorOf([&] { window.run(folder, "ABCD", "7"); }), "List index out of bounds (0)");
    // 10 is where the previous report's extraction begins, so nothing of it was done.
    EXPECT_EQ(window.progress.position(), 10);
    EXPECT_THAT(window.memo, IsEmpty());
    EXPECT_FALSE(dir.exists("ABCD_6-7.txt"));
}

TEST_F(ComparisonRun, EmptyChosenReportFailsAtFifty)
{
    dir.write("ABCD_6.htm", report({"Pénz:1 arany"_cp}));
    dir.write("ABCD_7.htm", "");
    EXPECT_EQ(test::errorOf([&] { window.run(folder, "ABCD", "7"); }), "List index out of bounds (0)");
    // The previous report's extraction runs from 10 to 50, so it was finished before the chosen
    // report failed.
    EXPECT_EQ(window.progress.position(), 50);
}

// Which report an error came from, as the error says.
std::string placeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Error& error) {
        // The line is added only when the error has one: an empty report gives "ABCD_6.htm", a bad
        // second line "ABCD_7.htm:2".
        return error.file() + (error.line() > 0 ? ":" + std::to_string(error.line()) : "");
    }
    // Marks the test as failed without leaving the function, so a value must still be returned.
    ADD_FAILURE() << "no error";
    return {};
}

TEST_F(ComparisonRun, ErrorsNameTheFileTheyCameFrom)
{
    // Captures the window and the folder, not the files' contents, so each call reads what was
    // last written.
    const auto run = [&] { window.run(folder, "ABCD", "7"); };
    dir.write("ABCD_6.htm", "");
    dir.write("ABCD_7.htm", report({"Pénz:1 arany"_cp}));
    EXPECT_EQ(placeOf(run), "ABCD_6.htm");
    dir.write("ABCD_6.htm", report({"Pénz:1 arany"_cp}));
    dir.write("ABCD_7.htm", "");
    EXPECT_EQ(placeOf(run), "ABCD_7.htm");
    dir.write("ABCD_7.htm", report({"NÁLAD LÉVŐ TÁRGYAK"_cp, "1x kard"}));
    EXPECT_EQ(placeOf(run), "ABCD_7.htm:2");
}

// A result file that cannot be saved: the error is the file's own ("Cannot
// create file NAME", naming it once), its detail gives the whole path and the
// reason; the memo shows the listing.
TEST_F(ComparisonRun, FailedSaveSaysWhereAndWhyAndKeepsTheListing)
{
    writeTurns("ABCD_6.htm", "ABCD_7.htm");
    const std::string whole = std::filesystem::absolute(dir / "ABCD_6-7.txt").lexically_normal().string();
    const std::string readOnly = std::string("csak olvasható."_cp);
    const std::string folderHere = std::string("mappa áll."_cp);
    // The plus sign turns each lambda into a plain function pointer. Without it the two tuples
    // would have different types and could not stand in one braced list.
    for (const auto& [what, makeFile, reason] : {
             std::tuple{"read-only",
                        +[](const std::filesystem::path& file) {
                            std::ofstream(file) << "";
                            std::filesystem::permissions(file, std::filesystem::perms::owner_read);
                        },
                        readOnly},
             std::tuple{"a folder", +[](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
                        folderHere},
         }) {
        SCOPED_TRACE(what);
        // Clears what the case before left, be it a file or a folder; on the first round there is
        // nothing to remove, which is no error.
        std::filesystem::remove_all(dir / "ABCD_6-7.txt");
        makeFile(dir / "ABCD_6-7.txt");
        window.memo = {earlier};
        try {
            window.run(folder, "ABCD", "7");
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), "Cannot create file ABCD_6-7.txt");
            EXPECT_EQ(error.file(), "");
            EXPECT_THAT(error.detail(),
                        testing::StartsWith(std::string("A fájl nem menthető: "_cp) + whole + std::string(" – "_cp)));
            EXPECT_THAT(error.detail(), testing::EndsWith(reason));
        }
        // The position reaches 100 and the memo is filled although the save fails, so the listing
        // is not lost with the file.
        EXPECT_EQ(window.progress.position(), 100);
        EXPECT_THAT(window.memo, ElementsAre("     5 arany (50)", "     1 kard", "     1 pajzs"));
        // Gives the owner full rights again so that the entry can be deleted afterwards; Windows
        // refuses to delete a read-only file.
        std::filesystem::permissions(dir / "ABCD_6-7.txt", std::filesystem::perms::owner_all);
    }
}

// A file with lines none of which holds a section text is no turn report:
// refused at 10, before either report is extracted, naming the first such
// report; nothing shown, nothing written.
TEST_F(ComparisonRun, FileThatIsNoTurnReportIsRefusedAtTen)
{
    const std::string notAReport(notATurnReport());
    // Each report bad in turn, then both; with both bad the previous one is named. The last
    // content is arbitrary bytes, which get the same refusal as plain text.
    for (const auto& [previous, current, refused] : {
             std::tuple{report({"nem HTML"}), report({"Pénz:1 arany"_cp}), "ABCD_6.htm"},
             std::tuple{report({"Pénz:1 arany"_cp}), report({"nem HTML"}), "ABCD_7.htm"},
             std::tuple{report({"nem HTML"}), std::string("\x01\xff\r\n\x80"), "ABCD_6.htm"},
         }) {
        dir.write("ABCD_6.htm", previous);
        dir.write("ABCD_7.htm", current);
        window.memo = {earlier};
        // The window is kept between the cases, so the positions of the case before must go.
        window.progress.positions.clear();
        EXPECT_EQ(test::errorOf([&] { window.run(folder, "ABCD", "7"); }), notAReport);
        EXPECT_EQ(placeOf([&] { window.run(folder, "ABCD", "7"); }), refused);
        // The run is made twice, once for the message and once for the file, so the positions 0,
        // 5, 10 appear twice.
        EXPECT_THAT(window.progress.positions, ElementsAre(0, 5, 10, 0, 5, 10));
        EXPECT_THAT(window.memo, IsEmpty());
        EXPECT_THAT(window.messages, IsEmpty());
        EXPECT_FALSE(dir.exists("ABCD_6-7.txt"));
    }
}

TEST_F(ComparisonRun, SmallestTurnOverflowsBeforeLoadingAnything)
{
    // The turn before -2147483648 does not fit in a 32-bit integer, so the run fails while working
    // out the previous turn. This report exists, yet it must not be loaded.
    dir.write("ABCD_-2147483648.htm", report({"1 x"}));
    EXPECT_EQ(test::errorOf([&] { window.run(folder, "ABCD", "-2147483648"); }), "Integer overflow");
    EXPECT_THAT(window.progress.positions, ElementsAre(0));
    EXPECT_EQ(window.curReport.count(), 0);
}

TEST_F(ComparisonRun, ReadOnlyResultFileKeepsItsContent)
{
    writeTurns("ABCD_6.htm", "ABCD_7.htm");
    dir.write("ABCD_6-7.txt", "old\r\n");
    // Takes away the write permissions only; reading stays allowed, as the content is read back at
    // the end.
    std::filesystem::permissions(dir / "ABCD_6-7.txt",
                                 std::filesystem::perms::all & ~std::filesystem::perms::owner_write &
                                     ~std::filesystem::perms::group_write & ~std::filesystem::perms::others_write);
    EXPECT_EQ(test::errorOf([&] { window.run(folder, "ABCD", "7"); }), "Cannot create file ABCD_6-7.txt");
    EXPECT_THAT(window.memo, ElementsAre("     5 arany (50)", "     1 kard", "     1 pajzs"));
    EXPECT_EQ(window.progress.position(), 100);
    // The old bytes must survive whole: a failed save may not have emptied the file first.
    EXPECT_EQ(dir.read("ABCD_6-7.txt"), "old\r\n");
}

TEST_F(ComparisonRun, ReportsWithoutItemsListNoChange)
{
    // The weight line is what lets this file pass as a turn report; it lists no items, and neither
    // does the other file.
    dir.write("ABCD_6.htm", report({"<html>", "semmi", "Összsúly: 0 kg"_cp}));
    dir.write("ABCD_7.htm", report({"<html>", "NÁLAD LÉVŐ TÁRGYAK"_cp}));
    window.run(folder, "ABCD", "7");
    EXPECT_THAT(window.memo, ElementsAre("Nincs változás!"_cp));
    // The line for no change is saved like any listing, so a result file exists in this case too.
    EXPECT_EQ(dir.read("ABCD_6-7.txt"), std::string("Nincs változás!"_cp) + "\r\n");
}

TEST_F(ComparisonRun, ClearsWhatAnEarlierRunLeft)
{
    // With turn 6 missing the run is refused before any extraction, so these lists can be empty
    // only if they are cleared at the start.
    window.prevEnd.append("stale=1");
    window.curStart.append("stale=1");
    dir.write("ABCD_7.htm", report({"1 x"}));
    window.run(folder, "ABCD", "7");
    EXPECT_EQ(window.prevEnd.count(), 0);
    EXPECT_EQ(window.curStart.count(), 0);
}

TEST_F(ComparisonRun, ReportsAreLeftUnchanged)
{
    writeTurns("ABCD_6.htm", "ABCD_7.htm");
    // Taken after the file is written and compared after the run: an equal time shows that the
    // report was not even rewritten with the same bytes.
    const auto before = std::filesystem::last_write_time(dir / "ABCD_6.htm");
    const std::string bytes = dir.read("ABCD_6.htm");
    window.run(folder, "ABCD", "7");
    EXPECT_EQ(dir.read("ABCD_6.htm"), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(dir / "ABCD_6.htm"), before);
}

} // namespace
} // namespace varnok
