// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_csv.hpp"
#include "history/turn_history.hpp"
#include "report/cp1250.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace varnok {
namespace {

using namespace varnok::literals;

// Checks the CSV text of a history table in both formats, character by character, and then that of
// a table built from example reports against a stored file. The hand-made table has names with a
// comma, quotes and a semicolon, so the same rows show which fields each format has to quote.
HistoryTable tableWithSeparatorsInNames()
{
    HistoryTable table;
    table.columns = {{ColumnKind::report, 1, 1, "A_1.htm", {}},
                     {ColumnKind::gap, 2, 3, {}, {}},
                     {ColumnKind::failed, 4, 4, "A_4.htm", "'1x' is not a valid integer value"},
                     {ColumnKind::report, 5, 5, "A_5.htm", {}}};
    // A cell is a column index and a count: {3, -7} belongs to the fourth column, which is turn 5,
    // not turn 3. Columns without a cell come out as empty fields.
    table.rows = {{"arany (50)", {{0, 10}, {3, -7}}, {}},
                  {std::string("zsák [üres, fér még 20]"_cp), {{0, 1}}, {}},
                  {std::string("\"jó\" kard"_cp), {{3, 2}}, {}},
                  {std::string("alma; savanyú"_cp), {{0, 1234567}}, {}}};
    return table;
}

TEST(HistoryCsv, WritesHeadingsCountsAndEmptyCellsInUtf8)
{
    // With commas as separators the name with a comma is quoted and the one with a semicolon stays
    // bare. A quote inside a name is doubled and the whole field quoted.
    EXPECT_EQ(historyCsv(tableWithSeparatorsInNames()),
              "Tárgy,1,2–3 hiányzik,4 hibás: '1x' is not a valid integer value,5\r\n"
              "arany (50),10,,,-7\r\n"
              "\"zsák [üres, fér még 20]\",1,,,\r\n"
              "\"\"\"jó\"\" kard\",,,,2\r\n"
              "alma; savanyú,1234567,,,\r\n");
}

TEST(HistoryCsv, ForAHungarianSpreadsheetHasAByteOrderMarkAndSemicolons)
{
    // The quoting changes over with the separator: now the semicolon name needs quotes and the
    // comma name does not.
    EXPECT_EQ(historyCsv(tableWithSeparatorsInNames(), CsvFormat::hungarianSpreadsheet),
              "\xEF\xBB\xBF"
              "Tárgy;1;2–3 hiányzik;4 hibás: '1x' is not a valid integer value;5\r\n"
              "arany (50);10;;;-7\r\n"
              "zsák [üres, fér még 20];1;;;\r\n"
              "\"\"\"jó\"\" kard\";;;;2\r\n"
              "\"alma; savanyú\";1234567;;;\r\n");
}

TEST(HistoryCsv, OfAnExampleCharacter)
{
    test::TempDir dir;
    for (const char* name : {"TARK_11.htm", "TARK_12.htm", "TARK_13.htm"})
        std::filesystem::copy_file(std::filesystem::path(VARNOK_EXAMPLES_DIR) / name, dir / name);
    const auto table = buildHistory(ReportFolder(dir.path()), "TARK");
    ASSERT_TRUE(table);
    EXPECT_EQ(historyCsv(*table), test::readFile(std::filesystem::path(VARNOK_HISTORY_EXPECTED_DIR) / "TARK.csv"));
}

} // namespace
} // namespace varnok
