// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/turn_history.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAre;
using testing::Pair;
using Counts = std::vector<std::optional<std::int32_t>>;
// Builds histories from folders of reports and checks their columns, rows, errors, progress and
// stopping, then the changes that a table works out between its columns. The first group writes or
// copies reports into a temporary folder, builds the table and flattens it into names, counts and
// headings that can be compared directly. The second group fills a table by hand and needs no
// files. A count that is absent is kept apart from zero throughout.
constexpr std::nullopt_t absent = std::nullopt;

// Each row as its name and its count in every column.
std::vector<std::pair<std::string, Counts>> rowsOf(const HistoryTable& table)
{
    std::vector<std::pair<std::string, Counts>> rows;
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        Counts counts;
        // Gaps and failed reports are walked too, so the counts of a row line up with the headings
        // position by position.
        for (int column = 0; column < static_cast<int>(table.columns.size()); ++column)
            counts.push_back(table.count(row, column));
        rows.emplace_back(table.rows[static_cast<std::size_t>(row)].name, counts);
    }
    return rows;
}

std::vector<std::string> headingsOf(const HistoryTable& table)
{
    std::vector<std::string> headings;
    for (const HistoryColumn& column : table.columns)
        headings.push_back(columnHeading(column));
    return headings;
}

class TurnHistory : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so no test sees the reports of another.
    test::TempDir dir;

    void copyExamples(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            std::filesystem::copy_file(std::filesystem::path(VARNOK_EXAMPLES_DIR) / name, dir / name);
    }

    HistoryTable history(std::string_view code)
    {
        auto table = buildHistory(ReportFolder(dir.path()), code);
        // An ASSERT cannot stand in a function that returns a value, so a missing table is
        // recorded as a failure and an empty one handed back.
        EXPECT_TRUE(table.has_value());
        return table ? std::move(*table) : HistoryTable{};
    }
};

TEST_F(TurnHistory, ReadsEveryTurnOfAnExampleCharacter)
{
    copyExamples({"TARK_11.htm", "TARK_12.htm", "TARK_13.htm", "ZSUZ_4.htm", "ZSUZ_5.htm"});
    const HistoryTable table = history("TARK");
    EXPECT_THAT(headingsOf(table), ElementsAre("11", "12", "13"));
    // The money leads and the other names follow in sorted order, not in order of first
    // appearance: kerek pajzs turns up only in turn 13 and still stands in the middle.
    EXPECT_THAT(rowsOf(table),
                ElementsAre(Pair("arany (50)", Counts{160, 150, 135}), Pair("bőrvért (kopott)"_cp, Counts{1, 1, 1}),
                            Pair("fáklya"_cp, Counts{1, 1, 1}), Pair("gyógyital"_cp, Counts{absent, 3, 2}),
                            Pair("hosszú kard"_cp, Counts{1, 1, 1}), Pair("kerek pajzs", Counts{absent, absent, 1}),
                            Pair("kötél"_cp, Counts{2, 1, absent}), Pair("kulacs 3 víz"_cp, Counts{absent, 1, 1}),
                            Pair("nyílvessző"_cp, Counts{30, 30, 24})));
    // Ő sorts among the o's and Ü before zs, although their bytes in the code page lie beyond z.
    EXPECT_THAT(rowsOf(history("ZSUZ")),
                ElementsAre(Pair("arany (50)", Counts{40, 1040}), Pair("Őrláng-gyűrű"_cp, Counts{1, 1}),
                            Pair("szárított béka"_cp, Counts{5, 2}), Pair("ÜVEGGOLYÓ"_cp, Counts{absent, 1}),
                            Pair("zsák [üres"_cp, Counts{1, 1})));
}

TEST_F(TurnHistory, ShowsGapsAndFailedReportsAsColumnsOfTheirOwn)
{
    // The first argument is the money and the list holds the items, as the expected rows below
    // show.
    dir.write("ABCD_3.htm", test::turnReportText("5", {"1 kard"}));
    dir.write("ABCD_5.htm", test::turnReportText("6", {"2 kard"}));
    dir.write("ABCD_6.htm", test::turnReportText("7", {"1x kard"}));
    // A file without content is still a report of its turn: it gives a failed column with an
    // error, not a gap.
    dir.write("ABCD_7.htm", "");
    dir.write("ABCD_10.htm", test::turnReportText("9", {"3 kard"}));
    std::filesystem::create_directory(dir / "ABCD_11.htm"); // a directory is no report
    // Turn 12 puts the directory's turn 11 between two reports, where the missing report shows as
    // a gap.
    dir.write("ABCD_12.htm", test::turnReportText("9", {"4 kard"}));
    const HistoryTable table = history("ABCD");

    // Missing turns that follow each other share one column, as 8 and 9 do. Failed turns keep a
    // column each, because each has an error of its own.
    EXPECT_THAT(headingsOf(table), ElementsAre("3", "4 hiányzik"_cp, "5", "6 hibás"_cp, "7 hibás"_cp, "8–9 hiányzik"_cp,
                                               "10", "11 hiányzik"_cp, "12"));
    EXPECT_EQ(table.columns[3].error, "'1x' is not a valid integer value");
    EXPECT_EQ(table.columns[3].reportName, "ABCD_6.htm");
    EXPECT_EQ(table.columns[4].error, "List index out of bounds (0)");
    // A gap holds its first and last turn, both included.
    EXPECT_EQ(table.columns[5].turn, 8);
    EXPECT_EQ(table.columns[5].lastTurn, 9);
    // Gaps and failed columns have no count even for the money, so nobody can take them for a turn
    // that ended with zero.
    EXPECT_THAT(rowsOf(table),
                ElementsAre(Pair("arany (50)", Counts{5, absent, 6, absent, absent, absent, 9, absent, 9}),
                            Pair("kard", Counts{1, absent, 2, absent, absent, absent, 3, absent, 4})));
}

TEST_F(TurnHistory, NamesThatCompareEqualShareARowInTheLatestSpelling)
{
    dir.write("ABCD_1.htm", test::turnReportText("1", {"1 Kard", "1 álarc"_cp}));
    dir.write("ABCD_2.htm", test::turnReportText("1", {"2 KARD", "1 alarc"}));
    dir.write("ABCD_3.htm", test::turnReportText("1", {"3 kard"}));
    // Letter case does not separate names but an accent does: the three spellings of kard make one
    // row named as in turn 3, while alarc and álarc keep a row each.
    EXPECT_THAT(rowsOf(history("ABCD")),
                ElementsAre(Pair("arany (50)", Counts{1, 1, 1}), Pair("alarc", Counts{absent, 1, absent}),
                            Pair("álarc"_cp, Counts{1, absent, absent}), Pair("kard", Counts{1, 2, 3})));
}

TEST_F(TurnHistory, TakesTheReportsOfTheCodeInAnyLetterCaseAndNoOthers)
{
    dir.write("ABCD_1.htm", test::turnReportText("1", {}));
    dir.write("abcd_2.htm", test::turnReportText("2", {}));
    dir.write("ABCE_3.htm", test::turnReportText("3", {}));
    dir.write("ABCD_1a.htm", test::turnReportText("4", {})); // no turn number
    const HistoryTable table = history("AbCd");
    EXPECT_THAT(headingsOf(table), ElementsAre("1", "2"));
    // The name starts with the code as it was asked for, AbCd, although the file in the folder is
    // spelt abcd_2.htm.
    EXPECT_EQ(table.columns[1].reportName, "AbCd_2.htm"); // the name a comparison builds
    EXPECT_THAT(rowsOf(table), ElementsAre(Pair("arany (50)", Counts{1, 2})));
}

// Reports saved in UTF-8 or as .html read as the game's files; .htm counts
// where both are there; a UTF-8 report with a character code page 1250 lacks
// is a failed column naming its line.
TEST_F(TurnHistory, ReadsUtf8AndHtmlReportsAsTheGamesFiles)
{
    copyExamples({"TARK_11.htm", "TARK_12.htm", "TARK_13.htm"});
    const HistoryTable game = history("TARK");
    const auto example = [](const char* name) {
        return test::readFile(std::filesystem::path(VARNOK_EXAMPLES_DIR) / name);
    };
    // The .htm copy has to go first, since it would count before the .HTML file written next. The
    // lambda reads from the examples folder, so the removal does not affect it.
    std::filesystem::remove(dir / "TARK_12.htm");
    dir.write("TARK_12.HTML", test::savedInUtf8(example("TARK_12.htm")));
    dir.write("TARK_13.htm", "\xEF\xBB\xBF" + test::savedInUtf8(example("TARK_13.htm")));
    // This file has other money and no items; if it were read in place of the .htm one, the rows
    // of turn 13 would differ from the game's.
    dir.write("TARK_13.html", test::turnReportText("1", {}));
    const HistoryTable saved = history("TARK");
    EXPECT_THAT(headingsOf(saved), ElementsAre("11", "12", "13"));
    // The file was written with the extension .HTML, but the column names it in lower case.
    EXPECT_EQ(saved.columns[1].reportName, "TARK_12.html");
    EXPECT_EQ(rowsOf(saved), rowsOf(game));
    EXPECT_NE(reportsState(ReportFolder(dir.path()), "TARK").find("TARK_12.html "), std::string::npos);

    // The arrow is added after the conversion because code page 1250 cannot hold it. It stands on
    // the third line, which is the error line expected below.
    dir.write("TARK_11.htm",
              test::savedInUtf8(std::string("NÁLAD LÉVŐ TÁRGYAK<BR>\r\n1 kard<BR>\r\n"_cp)) + "1 → ív\r\n");
    const HistoryTable failed = history("TARK");
    EXPECT_EQ(failed.columns[0].kind, ColumnKind::failed);
    EXPECT_EQ(failed.columns[0].error, "Ez az UTF-8 jelentés nem írható át az 1250-es kódlapra"_cp);
    EXPECT_EQ(failed.columns[0].errorLine, 3);
}

TEST_F(TurnHistory, HasOnlyTheMoneyRowWithoutReports)
{
    // An empty folder is no failure: the result is a table, with the money row but no columns and
    // so no counts.
    const HistoryTable table = history("ABCD");
    EXPECT_TRUE(table.columns.empty());
    EXPECT_THAT(rowsOf(table), ElementsAre(Pair("arany (50)", Counts{})));
}

TEST_F(TurnHistory, TellsProgressAfterEachReport)
{
    copyExamples({"TARK_11.htm", "TARK_12.htm", "TARK_13.htm"});
    std::vector<std::pair<int, int>> told;
    // The report just read is already counted, so the calls run from 1 of 3 to 3 of 3 and none
    // comes with 0.
    buildHistory(ReportFolder(dir.path()), "TARK", [&](int read, int total) { told.emplace_back(read, total); });
    EXPECT_THAT(told, ElementsAre(Pair(1, 3), Pair(2, 3), Pair(3, 3)));
}

TEST_F(TurnHistory, GivesNothingWhenStopped)
{
    copyExamples({"TARK_11.htm", "TARK_12.htm", "TARK_13.htm"});
    std::stop_source stop;
    int told = 0;
    const auto stopAfterFirst = [&](int, int) {
        ++told;
        stop.request_stop();
    };
    // The stop is asked for from within the progress call and takes effect before the next report
    // is told, so the count stays at 1. The part already read is dropped, not returned as a
    // shorter table.
    EXPECT_FALSE(buildHistory(ReportFolder(dir.path()), "TARK", stopAfterFirst, stop.get_token()).has_value());
    EXPECT_EQ(told, 1);

    std::stop_source stoppedBefore;
    stoppedBefore.request_stop();
    // A stop asked for before the start gives nothing either, and the progress function may be
    // left empty.
    EXPECT_FALSE(buildHistory(ReportFolder(dir.path()), "TARK", {}, stoppedBefore.get_token()).has_value());
}

// Counts in the columns of three reports, a gap and a fourth report.
class CountChanges : public testing::Test {
protected:
    HistoryTable table;

    void SetUp() override
    {
        // Column indices 0, 1 and 4 are reports, 2 is a failed one and 3 a gap, so the report
        // before column 4 is column 1.
        table.columns = {{ColumnKind::report, 1, 1, "A_1.htm", {}},
                         {ColumnKind::report, 2, 2, "A_2.htm", {}},
                         {ColumnKind::failed, 3, 3, "A_3.htm", "hiba"},
                         {ColumnKind::gap, 4, 4, {}, {}},
                         {ColumnKind::report, 5, 5, "A_5.htm", {}}};
        // The rows cover a count that changes, one present in a single report, and one that goes
        // away and comes back.
        table.rows = {
            {"arany (50)", {{0, 10}, {1, 10}, {4, 7}}, {}}, {"kard", {{1, 2}}, {}}, {"zsák", {{0, 1}, {4, 1}}, {}}};
    }

    std::optional<std::tuple<int, std::int64_t, bool, bool>> change(int row, int column) const
    {
        const auto found = table.change(row, column);
        if (!found)
            return std::nullopt;
        // Flattened into a tuple, which GoogleTest can compare and print: the column compared
        // with, the difference, then whether the name appeared or vanished.
        return std::tuple{found->sinceColumn, found->difference, found->appeared, found->vanished};
    }
};

TEST_F(CountChanges, CompareEachReportWithTheReportReadBeforeIt)
{
    EXPECT_EQ(change(0, 0), std::nullopt); // the first report
    EXPECT_EQ(change(0, 1), std::nullopt); // the same count
    EXPECT_EQ(change(0, 2), std::nullopt); // a failed report
    EXPECT_EQ(change(0, 3), std::nullopt); // a gap
    // 7 - 10 = -3 against column 1; the failed report and the gap between them are stepped over.
    EXPECT_EQ(change(0, 4), std::tuple(1, std::int64_t{-3}, false, false));
    EXPECT_EQ(change(1, 1), std::tuple(0, std::int64_t{2}, true, false));
    // The count goes from 2 to absent, which gives -2 and marks the name as vanished. The reverse,
    // as in the zsák row at column 4, gives a positive difference and marks it as appeared.
    EXPECT_EQ(change(1, 4), std::tuple(1, std::int64_t{-2}, false, true));
    EXPECT_EQ(change(2, 1), std::tuple(0, std::int64_t{-1}, false, true));
    EXPECT_EQ(change(2, 4), std::tuple(1, std::int64_t{1}, true, false));
    EXPECT_EQ(table.previousReportColumn(4), 1);
    // -1 means that no report comes before, which is also why the first report has no changes.
    EXPECT_EQ(table.previousReportColumn(0), -1);
}

TEST_F(CountChanges, DifferencesBeyondThirtyTwoBitsAreExact)
{
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal. The difference is 2147483647 + 2147483648 = 4294967295, so it has to be worked out
    // in 64 bits; kivon ends in an overflow error on such a range.
    table.rows[1].cells = {{0, -2147483647 - 1}, {1, 2147483647}};
    EXPECT_EQ(change(1, 1), std::tuple(0, std::int64_t{4294967295}, false, false));
}

} // namespace
} // namespace varnok
