// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/cp1250.hpp"
#include "report/error.hpp"
#include "report/turn_reports.hpp"
#include "support/temp_dir.hpp"

#include "support/lists.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;
using test::linesOf;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The turn goes into the name as plain decimal, so 0 and negative turns and an empty code still
// give a name. A result name holds the turn before and the turn itself: 7 gives 6-7 and 0 gives
// -1-0.
TEST(TurnReportNames, AreBuiltFromCodeAndTurn)
{
    EXPECT_EQ(reportName("ABCD", 7), "ABCD_7.htm");
    EXPECT_EQ(reportName("ABCD", 0), "ABCD_0.htm");
    EXPECT_EQ(reportName("ABCD", -1), "ABCD_-1.htm");
    EXPECT_EQ(reportName("", 0), "_0.htm");
    EXPECT_EQ(resultName("ABCD", 7), "ABCD_6-7.txt");
    EXPECT_EQ(resultName("ABCD", 0), "ABCD_-1-0.txt");
    // The turn before the lowest 32-bit value does not fit, so the name is refused with an Error
    // rather than built from a wrapped number.
    EXPECT_THROW(resultName("ABCD", std::numeric_limits<std::int32_t>::min()), Error);
}

// The files put into the folder and the "code=turn" entries the scan must leave, in list order.
// PrintTo shows the file names alone when a case fails.
struct ScanCase {
    std::vector<std::string> files;
    std::vector<std::string> entries;
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << testing::PrintToString(c.files); }
};

class ScanTurnReports : public testing::TestWithParam<ScanCase> {};

// Every file holds just "x", so the entries can come from the names alone.
TEST_P(ScanTurnReports, KeepsTheHighestTurnOfEachCode)
{
    test::TempDir dir;
    for (const auto& name : GetParam().files)
        dir.write(name, "x");
    TStringList lastTurns;
    scanTurnReports(ReportFolder(dir.path()), lastTurns);
    EXPECT_THAT(linesOf(lastTurns), ElementsAreArray(GetParam().entries));
}

using Names = std::vector<std::string>;
// Turns compare as numbers, not as text: 12 beats 7 although "7" sorts after "12". The entry holds
// the number written anew, so 012 becomes 12 and x1, a hexadecimal form, becomes 1. EFGH_2 is
// written first, yet its entry comes after ABCD's. Codes that differ only in case share one entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTurnReports,
    testing::Values(ScanCase{Names{"ABCD_5.htm", "ABCD_12.htm", "ABCD_7.htm"}, Names{"ABCD=12"}},
                    ScanCase{Names{"ABCD_123.htm"}, Names{"ABCD=123"}},
                    ScanCase{Names{"ABCD_012.htm"}, Names{"ABCD=12"}}, ScanCase{Names{"ABCD_-1.htm"}, Names{"ABCD=-1"}},
                    ScanCase{Names{"ABCD_x1.htm"}, Names{"ABCD=1"}},
                    // abcd_3 is listed first; ABCD_5 then rewrites the entry with its own letters.
                    ScanCase{Names{"abcd_3.htm", "ABCD_5.htm"}, Names{"ABCD=5"}},
                    ScanCase{Names{"ABCD_3.htm", "abcd_5.htm"}, Names{"abcd=5"}},
                    // Equal turns: the first listed keeps the entry.
                    ScanCase{Names{"abcd_05.htm", "ABCD_5.htm"}, Names{"abcd=5"}},
                    ScanCase{Names{"EFGH_2.htm", "ABCD_5.htm", "ABCD_6.htm"}, Names{"ABCD=6", "EFGH=2"}},
                    ScanCase{Names{}, Names{}}));

// The scan goes by names and does not ask whether an entry is a file. An entry in the list is
// therefore no promise that findTurnReport finds a report: it passes over a folder.
TEST(ScanTurnReports, CountsDirectoriesLikeFiles)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "ABCD_9.htm");
    TStringList lastTurns;
    scanTurnReports(ReportFolder(dir.path()), lastTurns);
    EXPECT_THAT(linesOf(lastTurns), ElementsAre("ABCD=9"));
}

// A stray name (a player's second copy, ABCD_13a.htm) once ended the scan,
// and every report after it was lost to the window.
TEST(ScanTurnReports, PassesOverStrayNamesAndReturnsThem)
{
    test::TempDir dir;
    // CCCC_4 sorts after the stray BBBB_1a, so CCCC=4 shows the scan went on. AAAA_x.html has a
    // hexadecimal prefix with no digit behind it, and it leaves AAAA's good entry at 2.
    for (const char* name : {"AAAA_2.htm", "BBBB_1a.htm", "CCCC_3.htm", "AAAA_x.html", "CCCC_4.htm", "DDDD_.2.htm"})
        dir.write(name, "x");
    TStringList lastTurns;
    EXPECT_THAT(scanTurnReports(ReportFolder(dir.path()), lastTurns),
                ElementsAre("AAAA_x.html", "BBBB_1a.htm", "DDDD_.2.htm"));
    EXPECT_THAT(linesOf(lastTurns), ElementsAre("AAAA=2", "CCCC=4"));
}

// Both extensions, in any letter case, compete for the code's one entry: EFGH_7.HTML beats
// EFGH_6.htm. None of these names is returned as stray.
TEST(ScanTurnReports, OffersHtmlReportsLikeHtmOnes)
{
    test::TempDir dir;
    for (const char* name : {"ABCD_5.htm", "ABCD_6.html", "EFGH_7.HTML", "EFGH_6.htm", "IJKL_12.Html"})
        dir.write(name, "x");
    TStringList lastTurns;
    EXPECT_THAT(scanTurnReports(ReportFolder(dir.path()), lastTurns), ElementsAre());
    EXPECT_THAT(linesOf(lastTurns), ElementsAre("ABCD=6", "EFGH=7", "IJKL=12"));
}

// The quoted text is what stands between the underscore and the extension, "13a" in TARK_13a.htm.
// The fault lies in the name and not in the report's text, so the line is 0.
TEST(StrayNameError, KeepsTheConversionErrorAndSaysWhichFileAndWhatToDo)
{
    const Error error = strayNameError("TARK_13a.htm");
    EXPECT_EQ(error.message(), "'13a' is not a valid integer value");
    EXPECT_EQ(error.file(), "TARK_13a.htm");
    EXPECT_EQ(error.line(), 0);
    // The detail is code page 1250 text. Without _cp the literal would be the source's UTF-8 bytes
    // and its accented letters would not match.
    EXPECT_EQ(error.detail(), "nevezze át, vagy tegye másik mappába: addig kimarad"_cp);
    EXPECT_EQ(strayNameError("TARK_x.html").message(), "'x' is not a valid integer value");
}

// One lookup of code ABCD. The two optionals must be set or left empty together, since the test
// reads file whenever a report is found.
struct LookupCase {
    std::vector<std::string> files;
    std::int32_t turn;
    std::optional<std::string> found; // the name it is known by, and the file's name
    std::optional<std::string> file;
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << testing::PrintToString(c.files); }
};

class FindTurnReport : public testing::TestWithParam<LookupCase> {};

// The report's name is built from the code asked for and a lower-case extension, while its path
// keeps the spelling on disk: abcd_7.HTML is known as ABCD_7.html.
TEST_P(FindTurnReport, TakesHtmFirstThenHtml)
{
    test::TempDir dir;
    for (const auto& name : GetParam().files)
        dir.write(name, name);
    const auto report = findTurnReport(ReportFolder(dir.path()), "ABCD", GetParam().turn);
    // Must be fatal: past this line a found report means that the expected name is set, so the
    // dereferences below hold.
    ASSERT_EQ(report.has_value(), GetParam().found.has_value());
    if (report) {
        EXPECT_EQ(report->name, *GetParam().found);
        EXPECT_EQ(report->path, dir / *GetParam().file);
    }
}

// The .htm file wins whatever the letter case or the order of writing. The whole name has to
// match: ABCD_7.htm.html and ABCD_7.htmlx are not reports of turn 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindTurnReport,
    testing::Values(LookupCase{Names{"ABCD_7.htm"}, 7, "ABCD_7.htm", "ABCD_7.htm"},
                    LookupCase{Names{"ABCD_7.html"}, 7, "ABCD_7.html", "ABCD_7.html"},
                    LookupCase{Names{"abcd_7.HTML"}, 7, "ABCD_7.html", "abcd_7.HTML"},
                    LookupCase{Names{"ABCD_7.html", "ABCD_7.htm"}, 7, "ABCD_7.htm", "ABCD_7.htm"},
                    LookupCase{Names{"ABCD_7.HTML", "abcd_7.Htm"}, 7, "ABCD_7.htm", "abcd_7.Htm"},
                    LookupCase{Names{"ABCD_6.html", "ABCD_7.htm.html"}, 7, std::nullopt, std::nullopt},
                    LookupCase{Names{"ABCD_7.htmlx", "ABCD_7.txt"}, 7, std::nullopt, std::nullopt}));

TEST(FindTurnReport, PassesOverAFolderOfTheHtmName)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir / "ABCD_7.htm");
    dir.write("ABCD_7.html", "x");
    const auto report = findTurnReport(ReportFolder(dir.path()), "ABCD", 7);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->name, "ABCD_7.html");
}

// The code is looked up without regard to case. The empty code has no entry, so what reaches the
// number conversion is empty text, and the error quotes it as ''.
TEST(HighestTurn, ReadsTheCodesEntry)
{
    TStringList lastTurns;
    lastTurns.append("ABCD=12");
    EXPECT_EQ(highestTurn(lastTurns, "abcd"), 12);
    try {
        highestTurn(lastTurns, "");
        // FAIL records a fatal failure and returns from the test, so a call that throws nothing
        // cannot pass unnoticed.
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "'' is not a valid integer value");
    }
}

// The codes are cut from the entries and not sorted again: EFGH was appended first and stays
// first.
TEST(CodesOffered, AreTheFirstFourCharactersInListOrder)
{
    TStringList lastTurns;
    lastTurns.append("EFGH=2");
    lastTurns.append("ABCD=6");
    EXPECT_THAT(codesOffered(lastTurns), ElementsAre("EFGH", "ABCD"));
}

} // namespace
} // namespace varnok
