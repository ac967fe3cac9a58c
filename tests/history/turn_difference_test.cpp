// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/turn_difference.hpp"
#include "history/turn_history.hpp"
#include "report/cp1250.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace varnok {
namespace {

using namespace varnok::literals;
using testing::ElementsAreArray;

// Checks the listing of what changed between the ends of two turns, and the lookup that turns a
// turn number into a column index. The listing takes column indices, so a turn number goes through
// the lookup first. A small hand-made table covers the edge cases, and example reports give a full
// listing.
std::vector<std::string> linesOf(const TStringList& list)
{
    std::vector<std::string> lines;
    for (int line = 0; line < list.count(); ++line)
        lines.emplace_back(list.at(line));
    return lines;
}

// Turn 1, turn 2 missing, turn 3 failed, turn 4; "alma" sorts before the money.
HistoryTable smallHistory()
{
    HistoryTable table;
    // Column indices 0 to 3 stand for turns 1 to 4, and only 0 and 3 are reports.
    table.columns = {{ColumnKind::report, 1, 1, "A_1.htm", {}},
                     {ColumnKind::gap, 2, 2, {}, {}},
                     {ColumnKind::failed, 3, 3, "A_3.htm", "'1x' is not a valid integer value"},
                     {ColumnKind::report, 4, 4, "A_4.htm", {}}};
    table.rows = {{"arany (50)", {{0, 100}, {3, 40}}, {}},
                  {"alma", {{3, 2}}, {}},
                  {std::string("kötél"_cp), {{0, 1}, {3, 1}}, {}},
                  {"zsák", {{0, 3}}, {}}};
    return table;
}

TEST(TurnDifference, FindsTheReportColumnOfATurn)
{
    const HistoryTable table = smallHistory();
    EXPECT_EQ(reportColumnOfTurn(table, 1), 0);
    EXPECT_EQ(reportColumnOfTurn(table, 4), 3);
    // Turn 2 is a gap, turn 3 failed, and 0 and 5 lie outside the table; none has a report to
    // compare, so all give -1.
    for (const int nowhere : {0, 2, 3, 5})
        EXPECT_EQ(reportColumnOfTurn(table, nowhere), -1) << nowhere;
}

TEST(TurnDifference, ListsTheEndsOfTwoTurnsWithTheMoneyFirst)
{
    const HistoryTable table = smallHistory();
    struct Case {
        int from;
        int to;
        std::vector<std::string> listing;
    };
    // From column 0 to 3 the money goes from 100 to 40, which is -60. A missing cell counts as
    // zero: alma gives 2 - 0 and zsák 0 - 3. The kötél row has 1 at both ends and is left out.
    // Swapping the columns flips each sign, and a column against itself gives the no-change line.
    for (const Case& one : {
             Case{0, 3, {"   -60 arany (50)", "     2 alma", "    -3 zsák"}},
             Case{3, 0, {"    60 arany (50)", "    -2 alma", "     3 zsák"}},
             Case{3, 3, {std::string("Nincs változás!"_cp)}},
         })
        EXPECT_THAT(linesOf(endOfTurnDifference(table, one.from, one.to)), ElementsAreArray(one.listing))
            << one.from << " -> " << one.to;
}

TEST(TurnDifference, OfAnExampleCharacterAcrossTwoTurns)
{
    test::TempDir dir;
    for (const char* name : {"TARK_11.htm", "TARK_12.htm", "TARK_13.htm"})
        std::filesystem::copy_file(std::filesystem::path(VARNOK_EXAMPLES_DIR) / name, dir / name);
    const auto table = buildHistory(ReportFolder(dir.path()), "TARK");
    ASSERT_TRUE(table);
    // Only the two ends count, not turn 12 between them: the money goes from 160 to 135 and the
    // nyílvessző from 30 to 24. Names with equal counts at both ends have no line.
    EXPECT_THAT(linesOf(endOfTurnDifference(*table, reportColumnOfTurn(*table, 11), reportColumnOfTurn(*table, 13))),
                ElementsAreArray(std::vector<std::string>{"   -25 arany (50)", std::string("     2 gyógyital"_cp),
                                                          "     1 kerek pajzs", std::string("    -2 kötél"_cp),
                                                          std::string("     1 kulacs 3 víz"_cp),
                                                          std::string("    -6 nyílvessző"_cp)}));
}

} // namespace
} // namespace varnok
