// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/turn_history.hpp"
#include "party/party_csv.hpp"
#include "party/party_inventory.hpp"
#include "report/code_page.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "support/temp_dir.hpp"
#include "support/turn_report_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnok {
namespace {

using namespace varnok::literals;

// Builds inventories from folders of reports and checks them as CSV text, cell by cell against
// each character's history, and by the money total. partyMembers finds the characters,
// partyInventory gives each a column, and inventoryCsv writes the rows with a closing sum column.
// The first tests read the example folder, while the fixture's tests write small reports into a
// temporary folder before asking for the inventory.
TEST(PartyInventory, OfTheExamplesAsCsv)
{
    const PartyInventory inventory = partyInventory(partyMembers(ReportFolder(VARNOK_EXAMPLES_DIR)));
    // A blank cell means the character has no count for the item, and the sum takes the counts
    // present: arany (50) gives 135 + 1040 = 1175, fáklya just TARK's 1. Upper case does not move
    // a name, so ÜVEGGOLYÓ stands before zsák.
    EXPECT_EQ(inventoryCsv(inventory), "Tárgy,TARK,ZSUZ,Összesen\r\n"
                                       "arany (50),135,1040,1175\r\n"
                                       "bőrvért (kopott),1,,1\r\n"
                                       "fáklya,1,,1\r\n"
                                       "gyógyital,2,,2\r\n"
                                       "hosszú kard,1,,1\r\n"
                                       "kerek pajzs,1,,1\r\n"
                                       "kulacs 3 víz,1,,1\r\n"
                                       "nyílvessző,24,,24\r\n"
                                       "Őrláng-gyűrű,,1,1\r\n"
                                       "szárított béka,,2,2\r\n"
                                       "ÜVEGGOLYÓ,,1,1\r\n"
                                       "zsák [üres,,1,1\r\n");
}

// Each character's column holds what the last column of its history holds.
TEST(PartyInventory, EachColumnIsTheLastColumnOfTheCharactersHistory)
{
    const ReportFolder folder(VARNOK_EXAMPLES_DIR);
    const std::vector<PartyMember> members = partyMembers(folder);
    const PartyInventory inventory = partyInventory(members);
    // The loop uses one index for both members and columns, so the sizes must agree before any
    // column is read.
    ASSERT_EQ(inventory.table.columns.size(), members.size());
    for (int column = 0; column < static_cast<int>(members.size()); ++column) {
        const auto history = buildHistory(folder, members[static_cast<std::size_t>(column)].code);
        ASSERT_TRUE(history);
        const int last = static_cast<int>(history->columns.size()) - 1;
        EXPECT_EQ(inventory.table.columns[static_cast<std::size_t>(column)].turn, history->columns.back().turn);
        for (int historyRow = 0; historyRow < static_cast<int>(history->rows.size()); ++historyRow) {
            const std::string& name = history->rows[static_cast<std::size_t>(historyRow)].name;
            const auto& rows = inventory.table.rows;
            // Row numbers differ between the two tables, since the inventory joins the items of
            // all characters. Rows are therefore matched by name, with compareNames because one
            // row can stand for spellings that differ in letter case.
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const HistoryRow& each) { return compareNames(each.name, name) == 0; });
            // An item the character no longer has at the last turn may have no inventory row at
            // all. That counts as nullopt, the same as an empty cell in the history.
            const auto count =
                row == rows.end() ? std::nullopt : inventory.table.count(static_cast<int>(row - rows.begin()), column);
            EXPECT_EQ(count, history->count(historyRow, last)) << name;
        }
    }
}

class PartyInventoryOfAFolder : public testing::Test {
protected:
    test::TempDir dir;
    // Reads the folder anew at each call, so a test must write its reports first.
    PartyInventory inventory() { return partyInventory(partyMembers(ReportFolder(dir.path()))); }
};

TEST_F(PartyInventoryOfAFolder, AnUnreadableLatestReportGivesItsColumnTheError)
{
    dir.write("ABCD_1.htm", test::turnReportText("7", {"2 kard"}));
    dir.write("ABCD_2.htm", test::turnReportText("8", {"1x kard"}));
    dir.write("EFGH_3.htm", test::turnReportText("9", {"1 kard", "1 íj"_cp}));
    // The error goes into the heading and the column stays blank. ABCD's readable turn 1 is no
    // fallback: its 2 kard appear nowhere, and the kard total is EFGH's 1.
    EXPECT_EQ(inventoryCsv(inventory()), "Tárgy,ABCD 2 hibás: '1x' is not a valid integer value,EFGH,Összesen\r\n"
                                         "arany (50),,9,9\r\n"
                                         "íj,,1,1\r\n"
                                         "kard,,1,1\r\n");
}

TEST_F(PartyInventoryOfAFolder, ReadsOnlyTheLatestReportOfEachCharacter)
{
    // Reading this older file would end in an error, so a clean ABCD heading shows that it was
    // passed over.
    dir.write("ABCD_1.htm", "not a report at all");
    dir.write("ABCD_2.htm", test::turnReportText("8", {"2 Kard"}));
    dir.write("EFGH_3.htm", test::turnReportText("-9", {"1 KARD"}));
    // Kard and KARD share one row, 2 + 1 = 3, and negative money is added with its sign, 8 - 9 =
    // -1. This format starts with a UTF-8 byte order mark and separates cells with semicolons.
    EXPECT_EQ(inventoryCsv(inventory(), CsvFormat::hungarianSpreadsheet), "\xEF\xBB\xBF"
                                                                          "Tárgy;ABCD;EFGH;Összesen\r\n"
                                                                          "arany (50);8;-9;-1\r\n"
                                                                          "KARD;2;1;3\r\n");
}

TEST_F(PartyInventoryOfAFolder, TotalsBeyondThirtyTwoBits)
{
    dir.write("ABCD_1.htm", test::turnReportText("2147483647", {}));
    dir.write("EFGH_1.htm", test::turnReportText("2147483647", {}));
    const PartyInventory party = inventory();
    // Each amount is the largest signed 32-bit value, so their sum, 4294967294, comes out right
    // only if the total is added up in a wider type.
    EXPECT_EQ(party.total(HistoryTable::moneyRow), 4294967294);
}

} // namespace
} // namespace varnok
